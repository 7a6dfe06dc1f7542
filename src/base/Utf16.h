#pragma once

#include <string>
#include <string_view>

// Whatever is not valid in the one encoding becomes U+FFFD in the other.

namespace LUM {

std::u16string toUtf16(std::string_view utf8);

/// Appends to `utf8`. A surrogate pair must not be split between two calls.
void appendAsUtf8(std::u16string_view utf16, std::string& utf8);

bool isHighSurrogate(char32_t unit);
/// Whether a byte of UTF-8 goes on with a character that an earlier one began.
bool isUtf8Continuation(char byte);

}  // namespace LUM
