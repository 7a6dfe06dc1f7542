#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace LUM {

/// The direction from a to b in radians, from -pi/2 to 3 pi/2. It is 0 when the two coincide.
float GetAngle(const glm::vec2& a, const glm::vec2& b);

namespace Utilities {

inline glm::vec3 Vec2ToVec3(const glm::vec2& v) {
    return {v.x, v.y, 0};
}

inline glm::vec2 Vec3ToVec2(const glm::vec3& v) {
    return {v.x, v.y};
}

/// By the even-odd rule. A point on an edge may fall either way.
bool isInsidePolygon(const glm::vec2& p, const std::vector<glm::vec2>& polygon);

}  // namespace Utilities
}  // namespace LUM
