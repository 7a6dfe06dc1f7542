/*
 * Makes small RGBA images for tests, pixel by pixel or in one colour, and encodes them as PNG
 * bytes through libpng's simplified API.
 */
#include "support/stage/TestImages.h"

#include <stdexcept>

#include <png.h>

namespace LUM::test {

stage::Image paintImage(int width, int height, const std::function<stage::Color(int, int)>& colorAt) {
    stage::Image image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const stage::Color color = colorAt(x, y);
            // Four bytes a pixel, row after row without padding: in an image 3 wide, pixel (1, 2)
            // starts at byte 4 * (2 * 3 + 1) = 28.
            image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
        }
    }
    return image;
}

stage::Image plainImage(int width, int height, stage::Color color) {
    return paintImage(width, height, [color](int, int) { return color; });
}

std::string pngOf(const stage::Image& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_RGBA;

    // An upper bound for the buffer. The write call replaces `size` with the length it really
    // used, and the resize below drops the rest.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(png.message);
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace LUM::test
