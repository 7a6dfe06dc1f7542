#pragma once

#include "stage/services/Image.h"

namespace stage {

/// The most pixels that an image may have along each of its sides. A limit below 1 counts as 1.
struct PixelLimit {
    int width = 0;
    int height = 0;

    bool operator==(const PixelLimit& other) const { return width == other.width && height == other.height; }
    bool operator!=(const PixelLimit& other) const { return !(*this == other); }
};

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

}  // namespace stage
