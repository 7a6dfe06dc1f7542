#pragma once

#include <optional>

#include "stage/Color.h"
#include "stage/services/Image.h"
#include "stage/text/TextLayout.h"

namespace stage {

/// A side that every GL driver accepts. A larger text keeps its top left.
constexpr int kMaxTextImagePixels = 2048;

/// A band around the letters.
struct TextOutline {
    Color color;
    float width = 0;  ///< Points.
};

struct TextImage {
    Image image;
    Vec2 origin{0};  ///< Where the image's bottom left lies in the layout, in points.
};

/// An image just large enough for the ink, or nothing where there is no ink.
std::optional<TextImage> rasteriseText(const TextLayout& layout, Color color, TextOutline outline,
                                       float pixelsPerPoint);

}  // namespace stage
