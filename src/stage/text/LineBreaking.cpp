#include "stage/text/LineBreaking.h"

#include <mutex>

#include <linebreak.h>

namespace stage {
namespace {

/// For each character, whether a line must, may or may not end after it.
std::vector<char> breaksAfter(const std::u32string& text) {
    static std::once_flag started;
    std::call_once(started, init_linebreak);

    const std::vector<utf32_t> characters(text.begin(), text.end());
    std::vector<char> breaks(text.size());
    set_linebreaks_utf32(characters.data(), characters.size(), nullptr, breaks.data());
    return breaks;
}

struct LineBreaker {
    const std::u32string& text;
    const std::vector<ShapedGlyph>& glyphs;
    std::vector<char> breaks;
    float maxWidth;

    bool isBlankAt(std::size_t glyph) const { return isBlank(text[glyphs[glyph].character]); }

    /// A line has at least one letter, however narrow it is.
    std::size_t startOfNextLine(std::size_t begin) const {
        std::size_t lastWord = begin;
        std::size_t lastLetter = begin;
        float width = 0;
        for (std::size_t i = begin; i < glyphs.size(); ++i) {
            if (i > begin && glyphs[i].character > glyphs[i - 1].character) {
                const char before = breaks[glyphs[i].character - 1];
                if (before == LINEBREAK_MUSTBREAK) return i;
                if (before == LINEBREAK_ALLOWBREAK) lastWord = i;
                lastLetter = i;
            }
            width += glyphs[i].advance;
            if (maxWidth == 0 || width <= maxWidth || isBlankAt(i)) continue;
            if (lastWord > begin) return lastWord;
            if (lastLetter > begin) return lastLetter;
        }
        return glyphs.size();
    }

    TextLine lineOf(std::size_t begin, std::size_t end) const {
        while (end > begin && isBlankAt(end - 1)) --end;
        TextLine line{begin, end};
        for (std::size_t i = begin; i < end; ++i) line.width += glyphs[i].advance;
        return line;
    }
};

}  // namespace

std::vector<TextLine> breakLines(const std::u32string& text, const std::vector<ShapedGlyph>& glyphs, float maxWidth) {
    const LineBreaker breaker{text, glyphs, breaksAfter(text), maxWidth};
    std::vector<TextLine> lines;
    for (std::size_t begin = 0; begin < glyphs.size();) {
        const std::size_t next = breaker.startOfNextLine(begin);
        lines.push_back(breaker.lineOf(begin, next));
        begin = next;
    }
    return lines;
}

}  // namespace stage
