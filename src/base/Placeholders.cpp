/*
 * Fills a format in one pass from left to right. Plain characters are copied; at a percent sign
 * readPlaceholder parses what follows, and the matching value is written by the overload for its
 * type, then padded. Inserted values are not scanned again, so a percent sign inside one stays
 * plain text. Parsing works on views into the format, which must outlive it.
 */
#include "base/Placeholders.h"

#include <algorithm>
#include <optional>

#include "base/Containers.h"
#include "base/Log.h"
#include "base/Utf16.h"

namespace LUM {
namespace {

/// For a position, a width and a precision.
constexpr std::size_t kLargestNumber = 99;

constexpr std::string_view kDigits = "0123456789";
constexpr std::size_t kBase = kDigits.size();
constexpr std::string_view kFlags = "-+0";
constexpr std::string_view kLengths = "hlqjzt";
constexpr std::string_view kConversions = "s@diu";

/// % [position $] [flags] [width] [. precision] [length] conversion
struct Placeholder {
    std::optional<std::size_t> position;  ///< From 1.
    std::string_view flags;
    std::size_t width = 0;
    std::optional<std::size_t> precision;
    std::string_view rest;  ///< What follows it in the format.
};

// The `take` functions remove what they read from the front of the text.

bool take(std::string_view& text, char wanted) {
    if (text.empty() || text.front() != wanted) return false;
    text.remove_prefix(1);
    return true;
}

// May take nothing. If all of the text is wanted, find_first_not_of gives npos and substr takes
// the whole.
std::string_view takeAll(std::string_view& text, std::string_view wanted) {
    const std::string_view taken = text.substr(0, text.find_first_not_of(wanted));
    text.remove_prefix(taken.size());
    return taken;
}

/// 0 without digits. It stops growing just above the largest number.
std::size_t takeNumber(std::string_view& text) {
    std::size_t number = 0;
    // The cap prevents overflow yet still shows that the number was too large: "250" goes 2, 25,
    // 100.
    for (const char digit : takeAll(text, kDigits))
        number = std::min(number * kBase + (digit - '0'), kLargestNumber + 1);
    return number;
}

/// `text` begins after the percent sign.
std::optional<Placeholder> readPlaceholder(std::string_view text) {
    Placeholder placeholder;
    std::string_view ahead = text;
    // Digits are a position only if a dollar sign follows. They are read on a copy, so that in
    // "5d" the 5 is still there to be read as the width.
    if (const std::size_t position = takeNumber(ahead); take(ahead, '$')) {
        if (position == 0 || position > kLargestNumber) return std::nullopt;
        placeholder.position = position;
        text = ahead;
    }
    // Flags come before the width, so in "05d" the 0 is a flag and the 5 the width.
    placeholder.flags = takeAll(text, kFlags);
    placeholder.width = takeNumber(text);
    if (take(text, '.')) placeholder.precision = takeNumber(text);
    // Skipped, because the value's own type decides how it is written.
    takeAll(text, kLengths);

    if (std::max(placeholder.width, placeholder.precision.value_or(0)) > kLargestNumber) return std::nullopt;
    if (text.empty() || !contains(kConversions, text.front())) return std::nullopt;
    placeholder.rest = text.substr(1);
    return placeholder;
}

bool beginsCharacter(char utf8Byte) {
    return !isUtf8Continuation(utf8Byte);
}

std::string fillerTo(std::size_t length, std::string_view text, char filler) {
    // Counts characters rather than bytes, so that accented letters do not shorten the padding.
    const auto characters = static_cast<std::size_t>(std::count_if(text.begin(), text.end(), beginsCharacter));
    // The min keeps the unsigned subtraction from wrapping when the text is already longer.
    return std::string(length - std::min(length, characters), filler);
}

std::string padded(const std::string& text, const Placeholder& placeholder) {
    const std::string spaces = fillerTo(placeholder.width, text, ' ');
    return contains(placeholder.flags, '-') ? text + spaces : spaces + text;
}

std::string written(const std::string& text, const Placeholder& placeholder) {
    std::size_t characters = 0;
    // Stops at the first byte of the character after the last one allowed, so none is cut in half:
    // precision 2 keeps "hé" of "héllo". Without a precision the comparison is never true and the
    // whole text stays.
    const auto end = std::find_if(text.begin(), text.end(), [&](char byte) {
        return beginsCharacter(byte) && characters++ == placeholder.precision;
    });
    return padded({text.begin(), end}, placeholder);
}

std::string written(std::int64_t number, const Placeholder& placeholder) {
    const std::string_view plus = contains(placeholder.flags, '+') ? "+" : "";
    const std::string sign{number < 0 ? "-" : plus};
    // The sign is cut from the text instead of negating the number, which would overflow for the
    // smallest one.
    const std::string digits = std::to_string(number).substr(number < 0 ? 1 : 0);

    std::string zeros;
    // A precision overrides the 0 flag: 7 with "%05.2d" becomes "07" behind three spaces.
    if (placeholder.precision) {
        zeros = fillerTo(*placeholder.precision, digits, '0');
    } else if (contains(placeholder.flags, '0') && !contains(placeholder.flags, '-')) {
        // The sign counts toward the width: 7 with "%+04d" gives "+007".
        zeros = fillerTo(placeholder.width, sign + digits, '0');
    }
    return padded(sign + zeros + digits, placeholder);
}

}  // namespace

std::string fillPlaceholders(std::string_view format, const std::vector<PlaceholderValue>& values) {
    std::string result;
    std::size_t nextIndex = 0;
    bool isSound = true;

    for (std::string_view rest = format; !rest.empty();) {
        const char character = rest.front();
        rest.remove_prefix(1);
        if (character != '%' || take(rest, '%')) {
            result += character;
            continue;
        }
        const std::optional<Placeholder> placeholder = readPlaceholder(rest);
        // Stands for "no value" until a placeholder has been read.
        std::size_t index = values.size();
        // Positions count from 1. Only placeholders without one advance nextIndex, so positioned
        // ones do not shift the others.
        if (placeholder) index = placeholder->position ? *placeholder->position - 1 : nextIndex++;
        if (!placeholder || index >= values.size()) {
            // Just the percent sign is copied. `rest` has not moved past the placeholder, so the
            // next rounds copy its remaining characters as plain text.
            result += character;
            isSound = false;
            continue;
        }
        result += std::visit([&](const auto& value) { return written(value, *placeholder); }, values[index]);
        rest = placeholder->rest;
    }

    // Logged after the loop, so a format with several bad placeholders gives one error.
    if (!isSound) logError("The text \"%s\" has a placeholder that cannot be filled", std::string(format).c_str());
    return result;
}

}  // namespace LUM
