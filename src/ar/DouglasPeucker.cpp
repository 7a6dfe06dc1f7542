/*
 * Thins out a polyline by the Douglas-Peucker method, with a stack of indices in place of
 * recursion. A stretch is split at its farthest point until nothing in it lies beyond epsilon, and
 * then only its end is kept.
 */
#include "ar/DouglasPeucker.h"

#include <cmath>
#include <cstddef>
#include <optional>

#include <glm/geometric.hpp>

namespace LUM {
namespace {

using stage::Vec2;

/// The point between `first` and `last` that lies farthest from their line, if it lies beyond `epsilon`.
std::optional<std::size_t> findBend(const std::vector<Vec2>& points, std::size_t first, std::size_t last,
                                    float epsilon) {
    std::optional<std::size_t> bend;
    float farthest = epsilon;
    for (std::size_t i = first + 1; i < last; ++i) {
        const float distance = DouglasPeucker::perpendicularDistance(points[i], points[first], points[last]);
        if (distance > farthest) {
            farthest = distance;
            bend = i;
        }
    }
    return bend;
}

}  // namespace

std::vector<Vec2> DouglasPeucker::douglasPeucker(const std::vector<Vec2>& points, float epsilon) {
    // Nothing lies between the ends here, and an empty list would make the size less 1 below wrap
    // round.
    if (points.size() <= 2) return points;

    std::vector<Vec2> kept{points.front()};
    std::size_t reached = 0;
    std::vector<std::size_t> ahead{points.size() - 1};  // Points to keep, the nearest last.
    while (!ahead.empty()) {
        // A bend lies strictly between the two ends, so each split shortens the stretch and the
        // loop ends.
        if (const auto bend = findBend(points, reached, ahead.back(), epsilon)) {
            ahead.push_back(*bend);
        } else {
            reached = ahead.back();
            ahead.pop_back();
            kept.push_back(points[reached]);
        }
    }
    return kept;
}

float DouglasPeucker::perpendicularDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 line = b - a;
    const Vec2 toPoint = p - a;
    const float length = glm::length(line);
    // The cross product is the area of a parallelogram, and dividing by its base leaves the
    // height.
    return length > 0 ? std::abs(line.x * toPoint.y - line.y * toPoint.x) / length : glm::length(toPoint);
}

}  // namespace LUM
