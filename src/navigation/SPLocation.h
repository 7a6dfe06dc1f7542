#pragma once

#include "route/Point.h"
#include "route/Vertex.h"

namespace LUM {

/// A position on a floor, in floor-plan units.
struct SPLocation {
    float x = 0;
    float y = 0;
    float z = 0;
    int floor = kNoFloor;  ///< The floor's map id.

    SPLocation() = default;
    SPLocation(float x, float y, float z, int floor) : x(x), y(y), z(z), floor(floor) {}

    Point position() const { return {x, y, z}; }
};

}  // namespace LUM
