/*
 * Finds the direction between two points, and hands the polygon test to `GeoCoordinate` with the
 * corners converted to `Point`.
 */
#include "route/Utilities.h"

#include <cmath>

#include <glm/ext/scalar_constants.hpp>

#include "route/GeoCoordinate.h"

namespace LUM {

float GetAngle(const glm::vec2& a, const glm::vec2& b) {
    if (a == b) return 0;
    const glm::vec2 direction = b - a;
    // The quotient loses the sign of x, so leftward directions need half a turn more: (-1, 0)
    // gives 0, then pi.
    const float angle = std::atan(direction.y / direction.x);
    return direction.x < 0 ? static_cast<float>(angle + glm::pi<double>()) : angle;
}

bool Utilities::isInsidePolygon(const glm::vec2& p, const std::vector<glm::vec2>& polygon) {
    std::vector<Point> corners;
    corners.reserve(polygon.size());
    for (const glm::vec2& corner : polygon) corners.emplace_back(corner.x, corner.y);
    return GeoCoordinate::isInsidePolygon({p.x, p.y}, corners.data(), corners.size());
}

}  // namespace LUM
