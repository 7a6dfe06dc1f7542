#pragma once

#include <string>

#include "stage/Geometry.h"

namespace stage {

enum class HorizontalAlignment { Left, Centre, Right };
enum class VerticalAlignment { Top, Centre, Bottom };

/// What becomes of text that is too much for its dimensions.
enum class Overflow { Show, Clamp };

/// All that decides where the letters of a text go.
struct TextFormat {
    /// From one baseline to the next, in font sizes. It is the same for every font, so that mixed lines are even.
    static constexpr float kLineHeight = 1.2F;

    std::string fontName;
    float fontSize = 12;  ///< Points.
    /// Lines wrap at the width. A side of 0 follows the text.
    Size dimensions{};
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    Overflow overflow = Overflow::Show;
};

}  // namespace stage
