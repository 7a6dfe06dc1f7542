#include "stage/text/Characters.h"

#include <algorithm>
#include <memory>

#include <hb.h>

namespace stage {
namespace {

constexpr std::size_t kMaxBytesPerCharacter = 4;
constexpr char32_t kLineSeparator = 0x2028;
constexpr char32_t kParagraphSeparator = 0x2029;
constexpr char32_t kIdeographicSpace = 0x3000;

enum class Leaning { Neutral, Number, LeftToRight, RightToLeft };

hb_unicode_general_category_t categoryOf(char32_t character) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
}

Leaning leaningOf(char32_t character) {
    if (categoryOf(character) == HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER) return Leaning::Number;
    const hb_script_t script = scriptOf(character);
    if (script == HB_SCRIPT_INVALID) return Leaning::Neutral;
    const bool rightToLeft = hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL;
    return rightToLeft ? Leaning::RightToLeft : Leaning::LeftToRight;
}

DirectionLevel baseLevel(const std::u32string& text) {
    for (const char32_t character : text) {
        const Leaning leaning = leaningOf(character);
        if (leaning == Leaning::LeftToRight) return 0;
        if (leaning == Leaning::RightToLeft) return 1;
    }
    return 0;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    const auto bytes = static_cast<int>(std::min(text.size(), kMaxTextCharacters * kMaxBytesPerCharacter));
    const std::shared_ptr<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), text.data(), bytes, 0, bytes);

    unsigned count = 0;
    const hb_glyph_info_t* decoded = hb_buffer_get_glyph_infos(buffer.get(), &count);
    std::u32string characters(std::min<std::size_t>(count, kMaxTextCharacters), U' ');
    for (std::size_t i = 0; i < characters.size(); ++i) characters[i] = decoded[i].codepoint;
    return characters;
}

bool isControl(char32_t character) {
    return categoryOf(character) == HB_UNICODE_GENERAL_CATEGORY_CONTROL || character == kLineSeparator ||
           character == kParagraphSeparator;
}

bool isBlank(char32_t character) {
    return character == U' ' || character == kIdeographicSpace || isControl(character);
}

bool isAttached(char32_t character) {
    const hb_unicode_general_category_t category = categoryOf(character);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK || category == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

hb_script_t scriptOf(char32_t character) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
    const bool shared = script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
    return shared ? HB_SCRIPT_INVALID : script;
}

std::vector<DirectionLevel> directionLevels(const std::u32string& text) {
    const DirectionLevel base = baseLevel(text);
    const DirectionLevel leftToRight = isRightToLeft(base) ? 2 : 0;

    std::vector<DirectionLevel> levels(text.size(), base);
    std::size_t undecided = 0;
    DirectionLevel before = base;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Leaning leaning = leaningOf(text[i]);
        const bool followsItsLetter = undecided == i && isAttached(text[i]);
        if (leaning == Leaning::Neutral && !followsItsLetter) continue;

        DirectionLevel level = leaning == Leaning::RightToLeft ? 1 : leftToRight;
        if (followsItsLetter) level = before;
        for (; undecided < i; ++undecided) levels[undecided] = level == before ? level : base;
        levels[undecided++] = before = level;
    }
    return levels;
}

}  // namespace stage
