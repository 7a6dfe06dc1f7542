#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/services/Image.h"
#include "stage/services/ImageScaling.h"

// The decoders behind `decodeImage`. Each writes rows of straight alpha into an `ImageTarget`, or gives false and the
// reason.
//
// Both libraries leave an error by longjmp, which runs no destructors. So whatever owns memory lives above the function
// that calls setjmp: the target does.

namespace stage {

/// Where a decoder puts the rows of an image, top first. It gives them back as one image, premultiplied and shrunk to
/// its limit; rows that are written once each go through the room of one row into the shrink, when there is one.
class ImageTarget {
public:
    explicit ImageTarget(std::optional<PixelLimit> limit) : limit_(limit) {}

    /// Makes room for an image of that size, unless its pixels are too many. `isRewritten` for a decoder that writes
    /// rows more than once, which needs them all.
    bool begin(std::uint32_t width, std::uint32_t height, bool isRewritten, std::string& reason);

    /// Where row `y` goes: room for the image's width. The decoder hands it back with `endRow` once it is whole.
    std::uint8_t* row(std::size_t y);
    void endRow();

    Image finish();

private:
    std::optional<PixelLimit> limit_;
    Image image_;  ///< The whole of it, unless it is shrunk as it comes.
    std::optional<Shrinker> shrinker_;
    std::vector<std::uint8_t> row_;
};

bool decodePng(std::string_view bytes, ImageTarget& target, std::string& reason);
bool decodeJpeg(std::string_view bytes, ImageTarget& target, std::string& reason);

/// The product of two fractions of 255, rounded.
constexpr std::uint8_t multiplyChannels(unsigned a, unsigned b) {
    return (a * b + UINT8_MAX / 2) / UINT8_MAX;
}

}  // namespace stage
