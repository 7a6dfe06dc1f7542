#include <csetjmp>
#include <cstdio>

#include "base/Containers.h"
#include "stage/services/ImageFormats.h"

// These need <cstdio> before them, and must keep their order.
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace stage {
namespace {

/// Real files have about ten. Each costs a pass over the whole image, and a hostile file can hold thousands.
constexpr int kMaxScans = 100;

/// The library warns of these, and would go on with made-up pixels.
constexpr int kWarningsOfDamage[] = {JWRN_JPEG_EOF, JWRN_HIT_MARKER, JWRN_HUFF_BAD_CODE, JWRN_MUST_RESYNC};

/// Files with Adobe's marker hold their inks inverted, which is how much light each lets through.
void convertInks(std::uint8_t* row, std::size_t width, bool inverted) {
    const std::uint8_t flip = inverted ? 0 : UINT8_MAX;
    for (std::uint8_t* pixel = row; pixel != row + width * Image::kBytesPerPixel; pixel += Image::kBytesPerPixel) {
        for (int ink = 0; ink < 3; ++ink) pixel[ink] = multiplyChannels(pixel[ink] ^ flip, pixel[3] ^ flip);
        pixel[3] = UINT8_MAX;
    }
}

class JpegReader {
public:
    explicit JpegReader(std::string& reason) : reason_(reason) {
        jpeg_.client_data = this;
        jpeg_.err = jpeg_std_error(&errors_);
        errors_.error_exit = onError;
        errors_.emit_message = onMessage;
        progress_.progress_monitor = onProgress;
    }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&jpeg_); }

    bool read(std::string_view bytes, ImageTarget& target) {
        if (setjmp(escape_)) return false;
        jpeg_create_decompress(&jpeg_);
        jpeg_.progress = &progress_;
        jpeg_mem_src(&jpeg_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        return readImage(target);
    }

private:
    bool readImage(ImageTarget& target) {
        jpeg_read_header(&jpeg_, TRUE);
        if (!target.begin(jpeg_.image_width, jpeg_.image_height, /*isRewritten=*/false, reason_)) return false;

        const bool holdsInks = jpeg_.out_color_space == JCS_CMYK;
        if (!holdsInks) jpeg_.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&jpeg_);
        while (jpeg_.output_scanline < jpeg_.output_height) {
            JSAMPROW row = target.row(jpeg_.output_scanline);
            if (jpeg_read_scanlines(&jpeg_, &row, 1) != 1) continue;
            if (holdsInks) convertInks(row, jpeg_.output_width, jpeg_.saw_Adobe_marker);
            target.endRow();
        }
        jpeg_finish_decompress(&jpeg_);
        return true;
    }

    [[noreturn]] void fail(const char* reason) {
        reason_ = reason;
        std::longjmp(escape_, 1);
    }

    static JpegReader& readerOf(j_common_ptr jpeg) { return *static_cast<JpegReader*>(jpeg->client_data); }

    [[noreturn]] static void onError(j_common_ptr jpeg) {
        char message[JMSG_LENGTH_MAX];
        jpeg->err->format_message(jpeg, message);
        readerOf(jpeg).fail(message);
    }

    static void onMessage(j_common_ptr jpeg, int /*level*/) {
        if (LUM::contains(kWarningsOfDamage, jpeg->err->msg_code)) onError(jpeg);
    }

    static void onProgress(j_common_ptr jpeg) {
        JpegReader& reader = readerOf(jpeg);
        if (reader.jpeg_.input_scan_number > kMaxScans) reader.fail("it has too many scans");
    }

    std::string& reason_;
    jpeg_decompress_struct jpeg_{};
    jpeg_error_mgr errors_{};
    jpeg_progress_mgr progress_{};
    std::jmp_buf escape_{};
};

}  // namespace

bool decodeJpeg(std::string_view bytes, ImageTarget& target, std::string& reason) {
    return JpegReader(reason).read(bytes, target);
}

}  // namespace stage
