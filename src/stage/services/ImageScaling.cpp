#include "stage/services/ImageScaling.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace stage {
namespace {

/// A side of `pixels` halved that many times, a last pixel of the half left over counting as one.
int halved(int pixels, int halvings) {
    return ((pixels - 1) >> halvings) + 1;
}

/// How many times a side of `pixels` must be halved to come within `limit`.
int halvingsFor(int pixels, int limit) {
    int halvings = 0;
    while (halved(pixels, halvings) > std::max(limit, 1)) ++halvings;
    return halvings;
}

/// Sums the channels of the rows of pixels of one row of blocks, and writes their means as one row of the result.
class BlockRow {
public:
    BlockRow(const Image& image, int halvingsX, int resultWidth)
        : image_(image), halvingsX_(halvingsX), sums_(static_cast<std::size_t>(resultWidth) * Image::kBytesPerPixel) {}

    void add(const std::uint8_t* pixel) {
        for (int x = 0; x < image_.width; ++x) {
            std::uint64_t* sum = &sums_[static_cast<std::size_t>(x >> halvingsX_) * Image::kBytesPerPixel];
            for (int channel = 0; channel < Image::kBytesPerPixel; ++channel) sum[channel] += *pixel++;
        }
    }

    void writeMeans(int rows, std::uint8_t* target) {
        const int blockWidth = 1 << halvingsX_;
        for (std::size_t at = 0; at < sums_.size(); ++at) {
            const int left = static_cast<int>(at / Image::kBytesPerPixel) * blockWidth;
            const std::uint64_t count = static_cast<std::uint64_t>(std::min(blockWidth, image_.width - left)) * rows;
            target[at] = static_cast<std::uint8_t>((sums_[at] + count / 2) / count);
        }
        std::fill(sums_.begin(), sums_.end(), 0);
    }

private:
    const Image& image_;
    const int halvingsX_;
    std::vector<std::uint64_t> sums_;
};

}  // namespace

bool fitsWithin(const Image& image, PixelLimit limit) {
    return image.width <= std::max(limit.width, 1) && image.height <= std::max(limit.height, 1);
}

Image shrink(const Image& image, PixelLimit limit) {
    if (image.width <= 0 || image.height <= 0) return {};
    const int halvingsX = halvingsFor(image.width, limit.width);
    const int halvingsY = halvingsFor(image.height, limit.height);
    const int blockHeight = 1 << halvingsY;
    Image result{halved(image.width, halvingsX), halved(image.height, halvingsY), {}};
    result.pixels.resize(static_cast<std::size_t>(result.width) * result.height * Image::kBytesPerPixel);

    const auto rowOf = [](const Image& of, int y) {
        return static_cast<std::size_t>(y) * of.width * Image::kBytesPerPixel;
    };
    BlockRow blocks(image, halvingsX, result.width);
    for (int top = 0, row = 0; top < image.height; top += blockHeight, ++row) {
        const int bottom = std::min(top + blockHeight, image.height);
        for (int y = top; y < bottom; ++y) blocks.add(&image.pixels[rowOf(image, y)]);
        blocks.writeMeans(bottom - top, &result.pixels[rowOf(result, row)]);
    }
    return result;
}

}  // namespace stage
