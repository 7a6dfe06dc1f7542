/*
 * Small value types for positions, sizes and rectangles, shared by layout, drawing and hit tests.
 * A size turns into a vector for componentwise arithmetic, and a rectangle is a corner plus a
 * size. Equality compares the floats exactly, with no tolerance.
 */
#pragma once

#include <cmath>

#include <glm/vec2.hpp>

namespace stage {

/// In points, with y growing upwards.
using Vec2 = glm::vec2;

inline bool isFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

struct Size {
    float width = 0;
    float height = 0;

    Vec2 toVec2() const { return {width, height}; }
    Vec2 centre() const { return {width / 2, height / 2}; }

    Size operator*(float factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size& other) const { return width == other.width && height == other.height; }
    bool operator!=(const Size& other) const { return !(*this == other); }
};

// As y grows upwards, (x, y) is the bottom left corner. A point with a NaN coordinate is never
// inside, because its comparisons fail.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect of(Size size) { return {0, 0, size.width, size.height}; }

    Size size() const { return {width, height}; }
    /// The borders are inside.
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }

    bool operator==(const Rect& other) const { return x == other.x && y == other.y && size() == other.size(); }
    bool operator!=(const Rect& other) const { return !(*this == other); }
};

/// Anchors: fractions of a node's size.
namespace anchor {
// Multiplied by a size, an anchor gives a point within it: `kCentre` of 40 by 20 is (20, 10).
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottomCentre{0.5F, 0};
constexpr Vec2 kBottomRight{1, 0};
constexpr Vec2 kCentreLeft{0, 0.5F};
constexpr Vec2 kCentre{0.5F, 0.5F};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopCentre{0.5F, 1};
}  // namespace anchor

}  // namespace stage
