/*
 * Converts between UTF-8 and UTF-16 one code point at a time. In each direction an overload of
 * takeCodePoint shortens a non-empty view from the front and gives a code point, which the caller
 * then encodes again. Bad input has become U+FFFD by then, so the encoding side needs no checks.
 * Each call takes at least one unit, which is what ends the loops.
 */
#include "base/Utf16.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace LUM {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstHigh = 0xD800;
constexpr char32_t kFirstLow = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;
constexpr int kSurrogateBits = 10;

// By the number of continuation bytes, each of which is 10xxxxxx.
constexpr char32_t kSmallest[] = {0, 0x80, 0x800, kFirstPaired};
constexpr unsigned char kLeadMark[] = {0, 0xC0, 0xE0, 0xF0};
constexpr unsigned char kContinuationMark = 0x80;
constexpr unsigned char kContinuationMask = 0x3F;
constexpr int kContinuationBits = 6;

bool isLowSurrogate(char32_t unit) {
    return unit >= kFirstLow && unit < kFirstLow + (1 << kSurrogateBits);
}

bool isContinuation(unsigned char byte) {
    return (byte & ~kContinuationMask) == kContinuationMark;
}

/// Takes one character, or one run of bytes that is none, off the front.
char32_t takeCodePoint(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    if (lead < kSmallest[1]) return lead;
    if (isContinuation(lead)) return kReplacement;

    // C0 to DF announce one more byte, E0 to EF two, and F0 upward three. A lead of F8 or more
    // needs no test here: its value comes to at least 0x200000, beyond the last code point.
    const int count = 1 + (lead >= kLeadMark[2]) + (lead >= kLeadMark[3]);
    char32_t point = lead - kLeadMark[count];
    for (int i = 0; i < count; ++i) {
        // The byte that does not fit stays in the view, so E2 82 41 gives U+FFFD and then the
        // letter A.
        if (utf8.empty() || !isContinuation(utf8.front())) return kReplacement;
        point = point << kContinuationBits | (utf8.front() & kContinuationMask);
        utf8.remove_prefix(1);
    }
    const bool isSurrogate = isHighSurrogate(point) || isLowSurrogate(point);
    // The first test catches overlong forms: C0 80 decodes to 0, but two bytes must hold at least
    // 0x80.
    return point < kSmallest[count] || point > kLastCodePoint || isSurrogate ? kReplacement : point;
}

char32_t takeCodePoint(std::u16string_view& utf16) {
    const char32_t first = utf16.front();
    utf16.remove_prefix(1);
    if (!isHighSurrogate(first)) return isLowSurrogate(first) ? kReplacement : first;
    // The unit after a lone high surrogate is left for the next call.
    if (utf16.empty() || !isLowSurrogate(utf16.front())) return kReplacement;
    const char32_t second = utf16.front();
    utf16.remove_prefix(1);
    // D83D DE00 gives 0x10000 + (0x3D << 10 | 0x200), which is U+1F600.
    return kFirstPaired + ((first - kFirstHigh) << kSurrogateBits | (second - kFirstLow));
}

void append(char32_t point, std::string& utf8) {
    int count = (point >= kSmallest[1]) + (point >= kSmallest[2]) + (point >= kSmallest[3]);
    // U+20AC has a count of 2: the lead is E0 | 2, and the loop then writes 82 and AC.
    utf8 += static_cast<char>(kLeadMark[count] | point >> (count * kContinuationBits));
    while (count-- > 0) {
        utf8 += static_cast<char>(kContinuationMark | (point >> (count * kContinuationBits) & kContinuationMask));
    }
}

}  // namespace

bool isHighSurrogate(char32_t unit) {
    return unit >= kFirstHigh && unit < kFirstLow;
}

bool isUtf8Continuation(char byte) {
    return isContinuation(static_cast<unsigned char>(byte));
}

std::u16string toUtf16(std::string_view utf8) {
    std::u16string utf16;
    while (!utf8.empty()) {
        const char32_t point = takeCodePoint(utf8);
        if (point < kFirstPaired) {
            utf16 += static_cast<char16_t>(point);
        } else {
            utf16 += static_cast<char16_t>(kFirstHigh + ((point - kFirstPaired) >> kSurrogateBits));
            // 0x10000 is a multiple of 1024, so the remainder needs no subtraction first.
            utf16 += static_cast<char16_t>(kFirstLow + point % (1 << kSurrogateBits));
        }
    }
    return utf16;
}

void appendAsUtf8(std::u16string_view utf16, std::string& utf8) {
    // Most of a venue document is ASCII, for which these two loops run on vector instructions.
    if (std::accumulate(utf16.begin(), utf16.end(), char16_t{0}, std::bit_or<char16_t>()) < kSmallest[1]) {
        // The OR of all units is below 0x80 only if each of them is, so one byte per unit is
        // enough.
        const std::size_t start = utf8.size();
        utf8.resize(start + utf16.size());
        std::transform(utf16.begin(), utf16.end(), utf8.data() + start,
                       [](char16_t u) { return static_cast<char>(u); });
        return;
    }
    while (!utf16.empty()) append(takeCodePoint(utf16), utf8);
}

}  // namespace LUM
