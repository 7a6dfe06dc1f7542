/*
 * Shrinks an image by averaging blocks whose sides are powers of two. The constructor fixes the
 * halvings of each side; add sums a row into the columns of blocks, and once a block's last row or
 * the image's last row has come, writeMeans turns the sums into one row of the result and clears
 * them. A whole image goes through the same steps row by row, so both ways give the same pixels.
 */
#include "stage/services/ImageScaling.h"

#include <algorithm>

namespace stage {
namespace {

/// A side of `pixels` halved that many times, a last pixel of the half left over counting as one.
int halved(int pixels, int halvings) {
    // Rounds up: 5 pixels halved once give (4 >> 1) + 1 = 3, and halved twice (4 >> 2) + 1 = 2.
    return pixels > 0 ? ((pixels - 1) >> halvings) + 1 : 0;
}

/// How many times a side of `pixels` must be halved to come within `limit`.
int halvingsFor(int pixels, int limit) {
    // 5 pixels with a limit of 2 go 5, 3, 2: two halvings. A positive side never falls below 1, so
    // the loop needs a limit of at least 1 to end.
    int halvings = 0;
    while (halved(pixels, halvings) > std::max(limit, 1)) ++halvings;
    return halvings;
}

std::size_t bytesIn(int width, int rows = 1) {
    return static_cast<std::size_t>(width) * rows * Image::kBytesPerPixel;
}

}  // namespace

bool fitsWithin(const Image& image, PixelLimit limit) {
    return image.width <= std::max(limit.width, 1) && image.height <= std::max(limit.height, 1);
}

Image shrink(const Image& image, PixelLimit limit) {
    Shrinker shrinker(image.width, image.height, limit);
    for (int y = 0; y < image.height; ++y) shrinker.add(&image.pixels[bytesIn(image.width, y)]);
    return shrinker.take();
}

Shrinker::Shrinker(int width, int height, PixelLimit limit)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      halvingsX_(halvingsFor(width_, limit.width)),
      halvingsY_(halvingsFor(height_, limit.height)),
      result_{halved(width_, halvingsX_), halved(height_, halvingsY_), {}} {
    // One sum for each channel of each result pixel, starting at zero.
    sums_.resize(bytesIn(result_.width));
    result_.pixels.reserve(bytesIn(result_.width, result_.height));
}

void Shrinker::add(const std::uint8_t* row) {
    if (rowsAdded_ == height_) return;
    for (int x = 0; x < width_; ++x) {
        std::uint64_t* sum = &sums_[bytesIn(x >> halvingsX_)];
        for (int channel = 0; channel < Image::kBytesPerPixel; ++channel) sum[channel] += *row++;
    }
    ++rowsAdded_;
    // The image's last row closes its block even when the block is not full.
    if (++rowsInBlock_ == 1 << halvingsY_ || rowsAdded_ == height_) writeMeans();
}

void Shrinker::writeMeans() {
    const int blockWidth = 1 << halvingsX_;
    for (std::size_t at = 0; at < sums_.size(); ++at) {
        const int left = static_cast<int>(at / Image::kBytesPerPixel) * blockWidth;
        // The last block may be narrower: with a width of 5 and blocks of 4, the second starts at
        // 4 and has min(4, 1) = 1 column. Dividing by the full size would darken the edge.
        const auto count = static_cast<std::uint64_t>(std::min(blockWidth, width_ - left)) * rowsInBlock_;
        result_.pixels.push_back(static_cast<std::uint8_t>((sums_[at] + count / 2) / count));
    }
    std::fill(sums_.begin(), sums_.end(), 0);
    rowsInBlock_ = 0;
}

}  // namespace stage
