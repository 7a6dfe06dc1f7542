#pragma once

#include <cstdarg>
#include <string>

namespace LUM {

/// printf into a text of any length.
[[gnu::format(printf, 1, 2)]] std::string formatString(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string formatStringV(const char* format, va_list values);

/// Six significant digits and no trailing zeros: 12.5, 100, 123.457, 1.2345e-05.
std::string numberText(float value);

/// The decimal integer that a text begins with, after any white space: " 12abc" gives 12.
/// A text without one gives 0, and a number beyond an int gives the nearest limit.
int leadingInt(const std::string& text);

}  // namespace LUM
