#pragma once

#include <cstdarg>
#include <optional>
#include <string>

namespace LUM {

/// printf into a text of any length.
[[gnu::format(printf, 1, 2)]] std::string formatString(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string formatStringV(const char* format, va_list values);

// These two ignore the locale, which a desktop JVM sets for the whole process: links and reports travel between
// devices.

/// Six significant digits and no trailing zeros: 12.5, 100, 123.457, 1.2345e-05.
std::string numberText(float value);

/// The finite number that a text begins with, after any white space: "12.5abc" gives 12.5.
std::optional<double> leadingDouble(const std::string& text);

/// The decimal integer that a text begins with, after any white space: " 12abc" gives 12.
/// A text without one gives 0, and a number beyond an int gives the nearest limit.
int leadingInt(const std::string& text);

}  // namespace LUM
