/*
 * Formats printf arguments and floats as text, and reads numbers off the front of a text.
 */
#include "base/Text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>

namespace LUM {

std::string formatString(const char* format, ...) {
    va_list values;
    va_start(values, format);
    std::string text = formatStringV(format, values);
    va_end(values);
    return text;
}

std::string formatStringV(const char* format, va_list values) {
    va_list measured;
    va_copy(measured, values);
    // Measures on a copy, because vsnprintf uses its list up and the second call needs it whole.
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);

    std::string text(std::max(length, 0), '\0');
    // A failed measurement, which is negative, has left the text empty. The + 1 covers the
    // terminator, which lands on the string's own.
    std::vsnprintf(text.data(), text.size() + 1, format, values);
    return text;
}

std::string numberText(float value) {
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << value;
    return stream.str();
}

std::optional<double> leadingDouble(const std::string& text) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    double value = 0;
    return stream >> value ? std::optional(value) : std::nullopt;
}

int leadingInt(const std::string& text) {
    constexpr int kDecimal = 10;
    using Limits = std::numeric_limits<int>;
    const long long value = std::strtoll(text.c_str(), nullptr, kDecimal);
    // strtoll has already saturated at its own range, so 3000000000 and far longer numbers alike
    // end at 2147483647.
    return static_cast<int>(std::clamp<long long>(value, Limits::min(), Limits::max()));
}

}  // namespace LUM
