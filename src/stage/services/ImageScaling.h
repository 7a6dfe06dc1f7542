#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "stage/services/Image.h"

namespace stage {

bool fitsWithin(const Image& image, PixelLimit limit);

/// Halves each side that is over its limit as often as it takes, so that each pixel of the result stands for a whole
/// block of the image's pixels and is their mean. A side within its limit keeps its pixels.
///
///     5 x 3 with a limit of 2 x 2 gives blocks of 4 x 2 pixels, cut short at the edges:
///
///         a b c d | e          mean(a-d, f-i) | mean(e, j)
///         f g h i | j    ->    mean(k-n)      | o
///         --------+--
///         k l m n | o
Image shrink(const Image& image, PixelLimit limit);

/// Shrinks as `shrink` does an image that comes a row at a time, top first, and holds one row of sums meanwhile: a
/// decoder needs no room for the whole of a large image.
class Shrinker {
public:
    /// The size of the image that comes.
    Shrinker(int width, int height, PixelLimit limit);

    /// A row of the image's width, premultiplied.
    void add(const std::uint8_t* row);
    /// Once every row has come.
    Image take() { return std::move(result_); }

private:
    void writeMeans();

    int width_;
    int height_;
    int halvingsX_;
    int halvingsY_;
    int rowsAdded_ = 0;
    int rowsInBlock_ = 0;
    std::vector<std::uint64_t> sums_;
    Image result_;
};

}  // namespace stage
