#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "stage/Geometry.h"
#include "stage/text/Font.h"
#include "stage/text/TextFormat.h"

namespace stage {

/// A text set in its box, in points from the box's bottom left. It is the same at every density.
struct TextLayout {
    struct Glyph {
        const Font* font = nullptr;
        std::uint32_t id = 0;
        Vec2 origin{0};  ///< On the baseline.
    };

    Size size;
    Rect lineBounds;  ///< Around all the lines, which may be more or less than the box.
    float fontSize = 0;
    bool isClamped = false;     ///< Nothing may show outside the box.
    std::vector<Glyph> glyphs;  ///< Line by line, each from left to right.
    FontList fonts;             ///< Keeps the glyphs' fonts open.
};

TextLayout layOutText(std::string_view text, const TextFormat& format);

/// A size that neither the text nor its box will exceed, found without shaping.
Size generousTextSize(std::string_view text, const TextFormat& format);

}  // namespace stage
