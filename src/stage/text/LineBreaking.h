#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "stage/text/Shaping.h"

namespace stage {

/// The glyphs from `begin` up to `end`, without the blanks that follow them.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

/// Breaks at the text's line ends and, to stay within `maxWidth`, where Unicode allows it. A word longer than the line
/// is broken between its letters. With a `maxWidth` of 0, lines are as long as they come.
std::vector<TextLine> breakLines(const std::u32string& text, const std::vector<ShapedGlyph>& glyphs, float maxWidth);

}  // namespace stage
