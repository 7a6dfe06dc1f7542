#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <hb.h>

namespace stage {

/// More than a window can show. The rest of a longer text is dropped.
constexpr std::size_t kMaxTextCharacters = 4096;

/// What is not valid UTF-8 becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

/// Line ends, tabs and the like, for which fonts have no picture.
bool isControl(char32_t character);

/// Whether the character takes no room at the end of a line.
bool isBlank(char32_t character);

/// Accents, joiners and the like, which belong to the character before them.
bool isAttached(char32_t character);

/// HB_SCRIPT_INVALID for what all scripts share, such as punctuation.
hb_script_t scriptOf(char32_t character);

/// How deep a character lies in changes of direction: even levels run from left to right, odd ones from right to left.
using DirectionLevel = std::uint8_t;

constexpr bool isRightToLeft(DirectionLevel level) {
    return level % 2 == 1;
}

/// A level for each character. The first letter gives the text its direction, numbers always run from left to right,
/// and punctuation goes with its two neighbours where they agree. That is the part of Unicode's bidirectional algorithm
/// that names and short messages need.
std::vector<DirectionLevel> directionLevels(const std::u32string& text);

}  // namespace stage
