/*
 * Converts between bytes and Base64 digits through a small bit queue: one side pushes 8 bits and
 * pops 6, the other pushes 6 and pops 8. Bits come out in the order they went in, so neither
 * direction needs to handle groups of three bytes.
 */
#include "base/Base64.h"

namespace LUM {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr unsigned kByteBits = 8;
constexpr unsigned kDigitBits = 6;
constexpr std::size_t kDigitsPerGroup = 4;

/// Bits go in at the low end and come out at the high end.
class BitQueue {
public:
    unsigned size() const { return size_; }

    // `value` must fit in `count` bits, or it would spill into the bits queued before it.
    void push(unsigned value, unsigned count) {
        bits_ = (bits_ << count) | value;
        size_ += count;
    }

    unsigned pop(unsigned count) {
        size_ -= count;
        const unsigned value = bits_ >> size_;
        // Clears the bits just taken, so that the next pop sees only what is still queued.
        bits_ -= value << size_;
        return value;
    }

private:
    unsigned bits_ = 0;
    unsigned size_ = 0;
};

}  // namespace

std::string encodeBase64(std::string_view bytes) {
    std::string text;
    BitQueue bits;
    for (const char byte : bytes) {
        // Without the cast a negative char would set all the higher bits too.
        bits.push(static_cast<unsigned char>(byte), kByteBits);
        while (bits.size() >= kDigitBits) text += kDigits[bits.pop(kDigitBits)];
    }
    // Zeros fill up the last digit. "A" is 01000001: 010000 gives Q, the remaining 01 becomes
    // 010000, another Q, and the result is "QQ==".
    if (bits.size() > 0) {
        bits.push(0, kDigitBits - bits.size());
        text += kDigits[bits.pop(kDigitBits)];
    }
    while (text.size() % kDigitsPerGroup != 0) text += kPadding;
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    while (!text.empty() && text.back() == kPadding) text.remove_suffix(1);
    if (text.size() % kDigitsPerGroup == 1) return std::nullopt;  // One digit is less than a byte.

    std::string bytes;
    BitQueue bits;
    for (const char digit : text) {
        const std::size_t value = kDigits.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        bits.push(static_cast<unsigned>(value), kDigitBits);
        // At most one byte can be ready, since fewer than 8 bits wait before each digit adds 6.
        if (bits.size() >= kByteBits) bytes += static_cast<char>(bits.pop(kByteBits));
    }
    return bytes;
}

}  // namespace LUM
