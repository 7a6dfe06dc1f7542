#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "stage/services/Image.h"

// The decoders behind `decodeImage`. Each gives straight alpha, or false and the reason.
//
// Both libraries leave an error by longjmp, which runs no destructors. So whatever owns memory lives above the function
// that calls setjmp.

namespace stage {

bool decodePng(std::string_view bytes, Image& image, std::string& reason);
bool decodeJpeg(std::string_view bytes, Image& image, std::string& reason);

/// Makes room for the pixels, unless they are too many.
bool allocatePixels(std::uint32_t width, std::uint32_t height, Image& image, std::string& reason);

inline std::uint8_t* rowOf(Image& image, std::size_t y) {
    return &image.pixels[y * image.width * Image::kBytesPerPixel];
}

/// The product of two fractions of 255, rounded.
constexpr std::uint8_t multiplyChannels(unsigned a, unsigned b) {
    return (a * b + UINT8_MAX / 2) / UINT8_MAX;
}

}  // namespace stage
