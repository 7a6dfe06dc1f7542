/*
 * Turns a text into a flat list of glyphs with HarfBuzz. Control characters become blanks, then
 * the text is cut into runs that share a font, a direction level and a script, and each run is
 * shaped in turn and appended to the same list. Positions in the text, rather than in a run, are
 * used throughout, so a glyph's `character` can be looked up in the original string.
 */
#include "stage/text/Shaping.h"

#include <algorithm>
#include <memory>

#include <hb.h>

#include "base/Containers.h"
#include "stage/text/TextCounters.h"

namespace stage {
namespace {

/// Characters that can be shaped in one go.
struct Run {
    const Font* font = nullptr;
    hb_script_t script = HB_SCRIPT_INVALID;
    DirectionLevel level = 0;
    unsigned begin = 0;
    int length = 0;

    // HB_SCRIPT_INVALID matches any script here, so such characters don't split a run.
    bool canGoOnWith(const Run& next) const {
        const bool sameScript =
            script == next.script || script == HB_SCRIPT_INVALID || next.script == HB_SCRIPT_INVALID;
        return font == next.font && level == next.level && sameScript;
    }
};

/// What no font has shows as the first font's sign for a missing glyph.
const Font* fontFor(char32_t character, const FontList& fonts, const Font* previous) {
    // An accent tries its letter's font first, since glyphs of two fonts would fall into separate
    // runs and could not be placed together.
    if (previous && isAttached(character) && previous->hasGlyphFor(character)) return previous;
    const auto* font = LUM::findFirst(fonts, [&](const auto& candidate) { return candidate->hasGlyphFor(character); });
    return font ? font->get() : fonts.front().get();
}

std::vector<Run> splitIntoRuns(const std::vector<hb_codepoint_t>& text, const std::vector<DirectionLevel>& levels,
                               const FontList& fonts) {
    std::vector<Run> runs;
    for (unsigned i = 0; i < text.size(); ++i) {
        const Font* font = fontFor(text[i], fonts, runs.empty() ? nullptr : runs.back().font);
        const Run next{font, scriptOf(text[i]), levels[i], i, 1};
        if (runs.empty() || !runs.back().canGoOnWith(next)) {
            runs.push_back(next);
            continue;
        }
        ++runs.back().length;
        // The run takes on the first script it meets. If it stayed invalid, a Latin letter and a
        // Greek one after it would both match and end up in one run.
        if (next.script != HB_SCRIPT_INVALID) runs.back().script = next.script;
    }
    return runs;
}

void shapeRun(const std::vector<hb_codepoint_t>& text, const Run& run, float fontSize,
              std::vector<ShapedGlyph>& glyphs) {
    const std::shared_ptr<hb_buffer_t> owner(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_t* buffer = owner.get();
    // HarfBuzz gets the whole text with the run's place in it, so it sees the neighbours as
    // context and numbers clusters from the start of the text.
    hb_buffer_add_codepoints(buffer, text.data(), static_cast<int>(text.size()), run.begin, run.length);
    hb_buffer_set_script(buffer, run.script == HB_SCRIPT_INVALID ? HB_SCRIPT_COMMON : run.script);
    hb_buffer_set_direction(buffer, isRightToLeft(run.level) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_shape(run.font->shaper(), buffer, nullptr, 0);
    // Lines are broken in reading order; the layout turns these glyphs round again.
    if (isRightToLeft(run.level)) hb_buffer_reverse(buffer);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // With 1000 units per em and a size of 12, an advance of 500 units becomes 6 points.
    const float pointsPerUnit = fontSize / run.font->unitsPerEm();
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({run.font, infos[i].codepoint, infos[i].cluster, run.level,
                          places[i].x_advance * pointsPerUnit,
                          Vec2(places[i].x_offset, places[i].y_offset) * pointsPerUnit});
    }
}

}  // namespace

std::vector<ShapedGlyph> shapeText(const std::u32string& text, const FontList& fonts, float fontSize) {
    if (text.empty() || fonts.empty()) return {};
    ++textCounters().shapings;

    // Replacing one for one keeps the length, so the levels, taken from the untouched text, still
    // match by index.
    std::vector<hb_codepoint_t> printable(text.begin(), text.end());
    std::replace_if(printable.begin(), printable.end(), isControl, U' ');

    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(text.size());
    for (const Run& run : splitIntoRuns(printable, directionLevels(text), fonts)) {
        shapeRun(printable, run, fontSize, glyphs);
    }
    return glyphs;
}

}  // namespace stage
