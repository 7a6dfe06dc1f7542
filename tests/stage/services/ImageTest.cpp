/*
 * Encodes small PNG and JPEG files in memory and checks what decodeImage makes of them:
 * premultiplied RGBA rows from the top, the same pixels as shrink when a limit is given, and no
 * image but one logged error for bad input. Png and encodeJpeg write the sound files. The later
 * tests cut, flip or splice the bytes of such files and hand them to expectRefused, which tries
 * each one with and without a limit.
 */
#include <gmock/gmock.h>
#include <jpeglib.h>
#include <png.h>

#include "stage/services/Image.h"
#include "stage/services/ImageScaling.h"
#include "support/LogRecorder.h"
#include "support/stage/TestImages.h"

namespace stage {
namespace {

using namespace LUM::test;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Bytes = std::vector<std::uint8_t>;

/// One pixel wide, with the rows in `samples`. Palette entry 0 is red, and entry 1 is half transparent blue.
struct Png {
    int colorType;
    int depth;
    // Rows packed as PNG stores them, all equally long, because encode finds a row by dividing
    // this size by the height.
    Bytes samples;
    bool blackIsTransparent = false;

    std::string encode(int height, int interlace = PNG_INTERLACE_NONE) const {
        std::string file;
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        const auto append = [](png_structp png, png_bytep bytes, std::size_t count) {
            static_cast<std::string*>(png_get_io_ptr(png))->append(bytes, bytes + count);
        };
        // libpng passes its output to append, which gets the string back through the io pointer.
        // With no flush callback it would fall back on one that takes that pointer for a FILE.
        png_set_write_fn(png, &file, append, [](png_structp) {});
        png_set_IHDR(png, info, 1, height, depth, colorType, interlace, 0, 0);
        const png_color palette[] = {{255, 0, 0}, {0, 0, 255}};
        const png_byte alphas[] = {255, 128};
        const png_color_16 black{};
        if (colorType == PNG_COLOR_TYPE_PALETTE) {
            png_set_PLTE(png, info, palette, 2);
            png_set_tRNS(png, info, alphas, 2, nullptr);
        }
        // Grey and RGB files name a single transparent colour instead of a list of alphas. Like
        // the palette, it has to be set before png_write_info writes the header chunks.
        if (blackIsTransparent) png_set_tRNS(png, info, nullptr, 0, &black);
        png_write_info(png, info);
        // Adam7 takes seven passes, and libpng wants every row again in each, picking out the
        // pixels of that pass itself. Without interlacing there is one pass.
        for (int pass = png_set_interlace_handling(png); pass > 0; --pass) {
            for (int y = 0; y < height; ++y) png_write_row(png, &samples[y * samples.size() / height]);
        }
        png_write_end(png, info);
        png_destroy_write_struct(&png, &info);
        return file;
    }
};

// Halved until within the 5 x 5 limit used below, 24 goes to 12, 6 and 3, and 32 to 16, 8 and 4.
// The colour changes at row 16, so no JPEG block mixes the two halves.
constexpr int kJpegWidth = 24;
constexpr int kJpegHeight = 32;

/// The upper half has the colour given, and the lower half is black.
std::string encodeJpeg(J_COLOR_SPACE space, const Bytes& color, bool progressive = false) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    // jpeg_create_compress already reports through the error manager, so this comes first.
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long count = 0;
    jpeg_mem_dest(&jpeg, &bytes, &count);
    jpeg.image_width = kJpegWidth;
    jpeg.image_height = kJpegHeight;
    jpeg.input_components = static_cast<int>(color.size());
    jpeg.in_color_space = space;
    // The defaults depend on in_color_space, so the fields above must be set by now. Quality and
    // progression then adjust what this call chose.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 100, TRUE);
    if (progressive) jpeg_simple_progression(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    Bytes row(kJpegWidth * color.size());
    for (int y = 0; y < kJpegHeight; ++y) {
        for (std::size_t i = 0; i < row.size(); ++i) row[i] = y < kJpegHeight / 2 ? color[i % color.size()] : 0;
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&jpeg, &rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // The pointer and the count are final only after jpeg_finish_compress. The buffer began as
    // null, so libjpeg allocated it and leaves the freeing to the caller.
    std::string file(bytes, bytes + count);
    std::free(bytes);
    return file;
}

const Png kGreyPng{PNG_COLOR_TYPE_GRAY, 8, {10, 200}};

/// Whole, and shrunk as it is decoded.
void expectRefused(std::string_view file, const char* reason = "") {
    for (const auto limit : {std::optional<PixelLimit>(), std::optional(PixelLimit{1, 1})}) {
        // Made anew in each round, so that an error from one limit is not counted for the other.
        const LogRecorder log;
        EXPECT_FALSE(decodeImage(file, "tile.png", limit)) << file.size() << " bytes";
        // Exactly one error must be logged. An empty reason matches whatever it says.
        EXPECT_THAT(log.errors(), ElementsAre(AllOf(HasSubstr("tile.png"), HasSubstr(reason))));
    }
}

TEST(Image, EveryKindOfPngGivesPremultipliedRowsFromTheTop) {
    // Low depths are spread over 0 to 255: a 4-bit 1 becomes 1 * 255 / 15 = 17. Colours are
    // multiplied by alpha and rounded to the nearest: with alpha 128, 100 gives 50.2, so 50, and 1
    // gives 0.502, so 1. In the 2-bit palette row, 0x40 has 01 in its top bits and so picks entry
    // 1.
    const std::pair<Png, Bytes> cases[] = {
        {kGreyPng, {10, 10, 10, 255, 200, 200, 200, 255}},
        {{PNG_COLOR_TYPE_GRAY, 1, {0x80, 0}}, {255, 255, 255, 255, 0, 0, 0, 255}},
        {{PNG_COLOR_TYPE_GRAY, 4, {0x10, 0}, true}, {17, 17, 17, 255, 0, 0, 0, 0}},
        {{PNG_COLOR_TYPE_GRAY_ALPHA, 8, {200, 51, 200, 0}}, {40, 40, 40, 51, 0, 0, 0, 0}},
        {{PNG_COLOR_TYPE_PALETTE, 2, {0, 0x40}}, {255, 0, 0, 255, 0, 0, 128, 128}},
        {{PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 0, 0, 0}}, {1, 2, 3, 255, 0, 0, 0, 255}},
        {{PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 0, 0, 0}, true}, {1, 2, 3, 255, 0, 0, 0, 0}},
        {{PNG_COLOR_TYPE_RGBA, 8, {255, 100, 1, 128, 4, 5, 6, 255}}, {128, 50, 1, 128, 4, 5, 6, 255}},
        {{PNG_COLOR_TYPE_RGBA, 16, {1, 1, 2, 2, 3, 3, 255, 255, 255, 255, 0, 0, 0, 0, 51, 51}},
         {1, 2, 3, 255, 51, 0, 0, 51}},
    };
    for (const auto& [png, pixels] : cases) {
        for (const int interlace : {PNG_INTERLACE_NONE, PNG_INTERLACE_ADAM7}) {
            SCOPED_TRACE(testing::Message() << "type " << png.colorType << ", depth " << png.depth);
            const auto image = decodeImage(png.encode(2, interlace), "a.png");
            ASSERT_TRUE(image);
            EXPECT_EQ(std::pair(image->width, image->height), std::pair(1, 2));
            EXPECT_EQ(image->pixels, pixels);
        }
    }
}

TEST(Image, EveryKindOfJpegGivesOpaqueRowsFromTheTop) {
    // In the CMYK case 255 stands for no ink, so each colour is its sample times the black one
    // over 255: 100 * 128 / 255 is 50.
    const std::pair<std::string, Bytes> cases[] = {
        {encodeJpeg(JCS_RGB, {200, 100, 50}), {200, 100, 50, 255}},
        {encodeJpeg(JCS_RGB, {200, 100, 50}, true), {200, 100, 50, 255}},
        {encodeJpeg(JCS_GRAYSCALE, {90}), {90, 90, 90, 255}},
        {encodeJpeg(JCS_CMYK, {255, 100, 0, 128}), {128, 50, 0, 255}},
    };
    for (const auto& [file, color] : cases) {
        const auto image = decodeImage(file, "a.jpg");
        ASSERT_TRUE(image);
        EXPECT_EQ(std::pair(image->width, image->height), std::pair(kJpegWidth, kJpegHeight));
        // JPEG is lossy, so the coloured first pixel may be off by 2. The last pixel lies in the
        // flat black half and must be exact, which also shows that the rows are not upside down.
        for (int i = 0; i < Image::kBytesPerPixel; ++i) EXPECT_NEAR(image->pixels[i], color[i], 2);
        EXPECT_EQ(Bytes(image->pixels.end() - 4, image->pixels.end()), Bytes({0, 0, 0, 255}));
    }
}

TEST(Image, ALimitGivesWhatShrinkingTheWholeImageGives) {
    // Translucent, and different in every pixel, so that each block's mean and the premultiplying before it show.
    const Image painted = LUM::test::paintImage(37, 20, [](int x, int y) {
        // The largest values are 252, 228 and 240, so no channel wraps around.
        return Color{static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 12), 90,
                     static_cast<std::uint8_t>(60 + x * 5)};
    });
    // Odd sides round up when halved: 37 goes to 19, 10 and 5 to get within 8, and 9 goes to 5 and
    // 3 to get within 4.
    const struct {
        const char* name;
        std::string file;
        PixelLimit limit;
        int width, height;
    } cases[] = {
        {"a.png", LUM::test::pngOf(painted), {8, 16}, 5, 10},
        {"fits.png", LUM::test::pngOf(painted), {37, 20}, 37, 20},
        {"interlaced.png",
         Png{PNG_COLOR_TYPE_GRAY, 8, {10, 200, 30, 40, 250, 60, 70, 80, 90}}.encode(9, PNG_INTERLACE_ADAM7),
         {1, 4},
         1,
         3},
        {"a.jpg", encodeJpeg(JCS_RGB, {200, 100, 50}), {5, 5}, 3, 4},
        {"progressive.jpg", encodeJpeg(JCS_RGB, {200, 100, 50}, true), {5, 5}, 3, 4},
        {"inks.jpg", encodeJpeg(JCS_CMYK, {255, 100, 0, 128}), {5, 5}, 3, 4},
    };
    for (const auto& [name, file, limit, width, height] : cases) {
        const auto whole = decodeImage(file, name);
        const auto shrunk = decodeImage(file, name, limit);
        ASSERT_TRUE(whole && shrunk) << name;
        EXPECT_EQ(std::pair(shrunk->width, shrunk->height), std::pair(width, height)) << name;
        EXPECT_EQ(shrunk->pixels, shrink(*whole, limit).pixels) << name;
    }
}

TEST(Image, AFileCutShortAnywhereGivesOneError) {
    for (const auto& file :
         {kGreyPng.encode(2), encodeJpeg(JCS_RGB, {9, 99, 9}), encodeJpeg(JCS_RGB, {9, 99, 9}, true)}) {
        // Takes every proper prefix, from the empty file to one that lacks only its last byte.
        for (std::size_t size = 0; size < file.size(); ++size) expectRefused(file.substr(0, size));
    }
}

TEST(Image, ADamagedOrForeignFileGivesOneError) {
    expectRefused("<html>Not found</html>", "neither");

    std::string png = kGreyPng.encode(2);
    // Flips one bit of the compressed data, beyond the four letters of the chunk's type, so that
    // the chunk's checksum no longer matches.
    png[png.find("IDAT") + 8] ^= 1;
    expectRefused(png, "IDAT");

    std::string jpeg = encodeJpeg(JCS_RGB, {200, 100, 50});
    // Leaves the two bytes of the end marker in place, so the file still ends properly but its
    // scan data runs out.
    expectRefused(jpeg.erase(jpeg.size() - 12, 10), "premature end");
}

TEST(Image, AnEnormousImageIsRefusedByItsHeader) {
    using namespace std::string_literals;
    // 65536 x 65536: the count of pixels overflows 32 bits.
    expectRefused("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\1\0\0\0\1\0\0\x08\x06\0\0\0\x6C\x84\x30\xE3\0\0\0\0IDAT"s,
                  "65536 x 65536");

    std::string jpeg = encodeJpeg(JCS_GRAYSCALE, {90});
    // In the frame header, the marker, the length and the precision take five bytes, then height
    // and width take two each. 0xEA60 is 60000.
    expectRefused(jpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, "\xEA\x60\xEA\x60"), "60000 x 60000");
}

TEST(Image, AJpegOfEndlessScansIsRefused) {
    std::string jpeg = encodeJpeg(JCS_GRAYSCALE, {90}, true);
    const std::size_t firstScan = jpeg.find("\xFF\xDA");
    // The first scan runs from its start marker to the Huffman table of the next. A thousand
    // copies keep the file small but would cost the decoder a pass for each.
    const std::string scan = jpeg.substr(firstScan, jpeg.find("\xFF\xC4", firstScan) - firstScan);
    for (int i = 0; i < 1000; ++i) jpeg.insert(firstScan, scan);
    expectRefused(jpeg, "too many scans");
}

}  // namespace
}  // namespace stage
