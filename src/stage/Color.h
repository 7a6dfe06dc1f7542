/*
 * A plain RGBA colour with 8 bits to a channel, and a small palette of constants. Changing the
 * alpha replaces it and leaves the other channels alone, while multiplying combines all four
 * channels, so a tint also multiplies the opacities.
 */
#pragma once

#include <cstdint>

namespace stage {

constexpr std::uint8_t kOpaque = 255;
constexpr std::uint8_t kTransparent = 0;

/// Not premultiplied; the canvas does that.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = kOpaque;

    /// `alpha` runs from 0 to 1.
    constexpr Color withAlpha(float alpha) const { return {r, g, b, static_cast<std::uint8_t>(alpha * kOpaque)}; }

    /// Tints one colour with another.
    constexpr Color operator*(Color other) const {
        // Adding half of 255 before the division rounds to the nearest value: 166 by 255 stays
        // 166, and 128 by 128 gives 64. The product needs an `int`, since it can reach 65025.
        const auto mix = [](int x, int y) { return static_cast<std::uint8_t>((x * y + kOpaque / 2) / kOpaque); };
        return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
    }

    constexpr bool operator==(Color other) const {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
    constexpr bool operator!=(Color other) const { return !(*this == other); }
};

namespace color {
constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kGrey{166, 166, 166};
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kYellow{255, 255, 0};
constexpr Color kMagenta{255, 0, 255};
constexpr Color kClear{0, 0, 0, kTransparent};
}  // namespace color

}  // namespace stage
