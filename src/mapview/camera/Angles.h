#pragma once

#include <cmath>

#include <glm/trigonometric.hpp>

#include "stage/Geometry.h"

namespace LUM {

constexpr float kFullTurnDegrees = 360;

/// Between -360 and 360, with the sign that it had.
inline float withoutWholeTurns(float degrees) {
    return std::fmod(degrees, kFullTurnDegrees);
}

/// The turn from -180 to 180 that ends where `degrees` does.
inline float shortWayRound(float degrees) {
    return std::remainder(degrees, kFullTurnDegrees);
}

/// Degrees from the x axis towards the y axis.
inline float directionOf(stage::Vec2 vector) {
    return glm::degrees(std::atan2(vector.y, vector.x));
}

inline stage::Vec2 turnClockwise(stage::Vec2 vector, float degrees) {
    const float radians = glm::radians(withoutWholeTurns(degrees));
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {vector.x * cos + vector.y * sin, vector.y * cos - vector.x * sin};
}

}  // namespace LUM
