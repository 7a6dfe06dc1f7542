#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stage/Geometry.h"
#include "stage/text/Characters.h"
#include "stage/text/Font.h"

namespace stage {

/// Lengths are in points.
struct ShapedGlyph {
    const Font* font = nullptr;
    std::uint32_t id = 0;
    /// The first character that it stands for. Glyphs that share one, like a letter and its accent, stay together.
    std::uint32_t character = 0;
    DirectionLevel level = 0;
    float advance = 0;
    Vec2 offset{0};
};

/// The text's glyphs in reading order, each from the first font that has it. There are none without fonts.
std::vector<ShapedGlyph> shapeText(const std::u32string& text, const FontList& fonts, float fontSize);

}  // namespace stage
