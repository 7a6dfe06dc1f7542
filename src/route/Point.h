#pragma once

#include <cmath>

namespace LUM {

/// A place in floor-plan units. Distances are planar: z is only carried along.
struct Point {
    float x = 0;
    float y = 0;
    float z = 0;

    Point() = default;
    Point(float x, float y, float z = 0) : x(x), y(y), z(z) {}

    float distance(const Point& other) const {
        const float dx = x - other.x;
        const float dy = y - other.y;
        return std::sqrt(dx * dx + dy * dy);
    }

    bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }
};

}  // namespace LUM
