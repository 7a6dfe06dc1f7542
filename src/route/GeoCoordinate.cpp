/*
 * Finds nearest points on segments and polylines, tests points against polygons and steps along a
 * line, using x and y. Both polyline searches come down to `project`, one segment at a time.
 */
#include "route/GeoCoordinate.h"

#include <algorithm>
#include <limits>

namespace LUM::GeoCoordinate {
namespace {

constexpr int kMaxPolylinePoints = 6;

Point project(const Point& p, const Point& a, const Point& b) {
    // Without this, a segment of no length would divide zero by zero below.
    if (a.x == b.x && a.y == b.y) return {a.x, a.y};
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    // The place of p along a-b, 0 at a and 1 at b. For a (0, 0), b (10, 0) and p (3, 4) it is 30 /
    // 100 = 0.3, which gives (3, 0).
    const float t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    if (t < 0) return {a.x, a.y};
    if (t > 1) return {b.x, b.y};
    return {a.x + t * dx, a.y + t * dy};
}

}  // namespace

Point nearestPointToPointOnLineSegment(const Point& p, const Point& a, const Point& b, float* distance) {
    const Point nearest = project(p, a, b);
    if (distance) *distance = p.distance(nearest);
    return nearest;
}

Point nearestRegionPolylineLocationToCoordinate(const Point* points, std::size_t count, const Point& p) {
    Point best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 1; i < count; ++i) {
        float distance = 0;
        const Point nearest = nearestPointToPointOnLineSegment(p, points[i - 1], points[i], &distance);
        // Strictly less, so the first of equals stays and a NaN distance is passed over.
        if (distance < bestDistance) {
            best = nearest;
            bestDistance = distance;
        }
    }
    return best;
}

Point nearestPolylineLocationToCoordinate(const Point& p, const Point* points, int count) {
    // A negative count becomes 0 here; converted to size_t as it is, it would be huge.
    return nearestRegionPolylineLocationToCoordinate(points, std::clamp(count, 0, kMaxPolylinePoints), p);
}

bool isInsidePolygon(const Point& p, const Point* polygon, std::size_t count) {
    bool inside = false;
    for (std::size_t i = 0; i < count; ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i == 0 ? count : i) - 1];
        // Counting one end of the edge but not the other makes a row through a corner count
        // properly, and rules out level edges, which would divide by zero.
        const bool spansRow = (p.y < a.y) != (p.y < b.y);
        if (spansRow && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

Point calculatePointByDistance(const Point& from, const Point& to, float distance) {
    const float length = from.distance(to);
    const auto advance = [&](float start, float end) {
        // From (0, 0) to (30, 40), a distance of 12 gives 7.2 and 9.6, cut to (7, 9). A distance
        // beyond the length goes past `to`.
        return std::trunc(length == 0 ? start : start + (end - start) * distance / length);
    };
    return {advance(from.x, to.x), advance(from.y, to.y)};
}

}  // namespace LUM::GeoCoordinate
