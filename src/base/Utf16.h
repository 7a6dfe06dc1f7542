#pragma once

#include <string>
#include <string_view>

// Whatever is not valid in the one encoding becomes U+FFFD in the other.

namespace LUM {

std::u16string toUtf16(std::string_view utf8);

/// Appends to `utf8`. A surrogate pair must not be split between two calls.
void appendAsUtf8(std::u16string_view utf16, std::string& utf8);

constexpr bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

}  // namespace LUM
