/*
 * Decodes a PNG held in memory into RGBA rows with libpng. PngReader owns the library's structs;
 * its read method sets the jump target and lets readImage do the work. Errors, a truncated input
 * among them, reach fail, which stores the reason and jumps back into read, and that gives false.
 * The reader itself lives in decodePng, below the jump, so its destructor frees the structs either
 * way.
 */
#include <csetjmp>

#include <png.h>

#include "stage/services/ImageFormats.h"

namespace stage {
namespace {

[[noreturn]] void fail(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    // The jump skips destructors, so the functions between here and setjmp must hold nothing that
    // needs one.
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

void readBytes(png_structp png, png_bytep target, std::size_t count) {
    // The caller's view doubles as the reading position: it shrinks by what each call copies.
    auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (count > rest.size()) png_error(png, "it is truncated");
    rest.remove_prefix(rest.copy(reinterpret_cast<char*>(target), count));
}

bool readImage(png_structp png, png_infop info, ImageTarget& target, std::string& reason) {
    // Skips all but the pixels and their transparency: compressed texts and profiles can be made to fill the memory.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    // The header must be read before the size is known. The four settings that follow turn each
    // colour type and depth into eight-bit RGBA, the four bytes a pixel that a row has room for;
    // images without transparency get an alpha of 255.
    png_read_info(png, info);
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, UINT8_MAX, PNG_FILLER_AFTER);
    // An interlaced image comes in passes, each of which adds to every row.
    const int passes = png_set_interlace_handling(png);
    const png_uint_32 height = png_get_image_height(png, info);
    if (!target.begin(png_get_image_width(png, info), height, passes > 1, reason)) return false;
    // Puts the settings above into effect for the rows, so it must come after them and before the
    // first row.
    png_read_update_info(png, info);

    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < height; ++y) {
            png_read_row(png, target.row(y), nullptr);
            target.endRow();
        }
    }
    // Reads on to the end marker, so a file cut off after its pixels fails too.
    png_read_end(png, nullptr);
    return true;
}

class PngReader {
public:
    explicit PngReader(std::string& reason)
        : reason_(reason),
          png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, &reason, fail, ignoreWarning)),
          info_(png_create_info_struct(png_)) {}
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    bool read(std::string_view& bytes, ImageTarget& target) {
        // This covers a failed png_ as well: libpng gives no info struct for a null one.
        if (!info_) {
            reason_ = "the decoder could not be started";
            return false;
        }
        // Gives 0 when set; an error in the calls below comes back here with another value. The
        // jump is valid only while this function runs.
        if (setjmp(png_jmpbuf(png_))) return false;
        png_set_read_fn(png_, &bytes, readBytes);
        return readImage(png_, info_, target, reason_);
    }

private:
    std::string& reason_;
    png_structp png_;
    png_infop info_;
};

}  // namespace

bool decodePng(std::string_view bytes, ImageTarget& target, std::string& reason) {
    return PngReader(reason).read(bytes, target);
}

}  // namespace stage
