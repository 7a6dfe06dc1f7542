#include "stage/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "stage/text/Fonts.h"
#include "stage/text/LineBreaking.h"

namespace stage {
namespace {

/// From the top of a line, in font sizes. It leaves room for accents above and for descenders below.
constexpr float kBaseline = 0.95F;
constexpr float kMaxFontSize = 512;
constexpr float kMaxDimension = 16384;
/// Keeps a line that fits exactly from being lost to rounding.
constexpr float kLineTolerance = 0.001F;

/// What is negative or not a number gives 0.
float limited(float value, float limit) {
    return value > 0 ? std::min(value, limit) : 0;
}

Size limited(Size dimensions) {
    return {limited(dimensions.width, kMaxDimension), limited(dimensions.height, kMaxDimension)};
}

/// The share of the spare room that lies before the text.
float leadingShare(HorizontalAlignment alignment) {
    if (alignment == HorizontalAlignment::Centre) return 0.5F;
    return alignment == HorizontalAlignment::Right ? 1 : 0;
}

float leadingShare(VerticalAlignment alignment) {
    if (alignment == VerticalAlignment::Centre) return 0.5F;
    return alignment == VerticalAlignment::Bottom ? 1 : 0;
}

/// Keeps the lines that fit whole, and the first in any case.
void dropLinesBeyond(float room, std::vector<TextLine>& lines) {
    if (room >= static_cast<float>(lines.size())) return;
    const auto fitting = static_cast<std::size_t>(room + kLineTolerance);
    lines.resize(std::max<std::size_t>(fitting, 1));
}

/// Puts one line from reading order into the order from left to right.
template <typename Iterator>
void reorder(Iterator begin, Iterator end) {
    for (const DirectionLevel level : {2, 1}) {
        const auto isAsDeep = [level](const ShapedGlyph& glyph) { return glyph.level >= level; };
        for (auto first = std::find_if(begin, end, isAsDeep); first != end;) {
            const auto last = std::find_if_not(first, end, isAsDeep);
            std::reverse(first, last);
            first = std::find_if(last, end, isAsDeep);
        }
    }
}

void setLine(std::vector<ShapedGlyph>& glyphs, const TextLine& line, Vec2 pen, TextLayout& layout) {
    const auto begin = glyphs.begin() + static_cast<std::ptrdiff_t>(line.begin);
    const auto end = glyphs.begin() + static_cast<std::ptrdiff_t>(line.end);
    reorder(begin, end);
    for (auto glyph = begin; glyph != end; ++glyph) {
        layout.glyphs.push_back({glyph->font, glyph->id, pen + glyph->offset});
        pen.x += glyph->advance;
    }
}

}  // namespace

TextLayout layOutText(std::string_view text, const TextFormat& format) {
    TextLayout layout;
    layout.size = limited(format.dimensions);
    layout.fontSize = limited(format.fontSize, kMaxFontSize);
    layout.isClamped = format.overflow == Overflow::Clamp;
    layout.fonts = fonts().startingWith(format.fontName);

    const std::u32string characters = decodeUtf8(text);
    std::vector<ShapedGlyph> glyphs = shapeText(characters, layout.fonts, layout.fontSize);
    if (glyphs.empty() || layout.fontSize == 0) return layout;

    Size& box = layout.size;
    const float lineHeight = layout.fontSize * TextFormat::kLineHeight;
    std::vector<TextLine> lines = breakLines(characters, glyphs, box.width);
    if (layout.isClamped && box.height > 0) dropLinesBeyond(box.height / lineHeight, lines);

    float textWidth = 0;
    for (const TextLine& line : lines) textWidth = std::max(textWidth, line.width);
    const float textHeight = lineHeight * static_cast<float>(lines.size());
    if (box.height == 0) box.height = textHeight;
    if (box.width == 0) box.width = textWidth;

    const auto leftOf = [&](float width) { return (box.width - width) * leadingShare(format.horizontal); };
    const float top = box.height - (box.height - textHeight) * leadingShare(format.vertical);
    layout.lineBounds = {leftOf(textWidth), top - textHeight, textWidth, textHeight};

    float baseline = top - layout.fontSize * kBaseline;
    for (const TextLine& line : lines) {
        setLine(glyphs, line, {leftOf(line.width), baseline}, layout);
        baseline -= lineHeight;
    }
    return layout;
}

Size generousTextSize(std::string_view text, const TextFormat& format) {
    // A byte of text is about an em wide at most, and any two wrapped lines together fill one.
    const float fontSize = limited(format.fontSize, kMaxFontSize);
    const Size box = limited(format.dimensions);
    const float length = fontSize * static_cast<float>(text.size());
    const auto lineEnds = static_cast<float>(std::count(text.begin(), text.end(), '\n'));
    const float wraps = box.width > 0 ? std::floor(2 * length / box.width) : 0;
    const float height = (1 + lineEnds + wraps) * fontSize * TextFormat::kLineHeight;
    return {box.width > 0 ? std::max(box.width, fontSize) : length, std::max(box.height, height)};
}

}  // namespace stage
