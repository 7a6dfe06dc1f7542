#pragma once

#include <cstddef>

#include "route/Point.h"

/// Planar geometry on one floor. Every point that comes out has z = 0.
namespace LUM::GeoCoordinate {

/// The point of the segment a-b that is nearest to p.
Point nearestPointToPointOnLineSegment(const Point& p, const Point& a, const Point& b, float* distance = nullptr);

/// The point of a polyline that is nearest to p; the first of equally near ones. (0, 0) without a segment.
Point nearestRegionPolylineLocationToCoordinate(const Point* points, std::size_t count, const Point& p);

/// The same, over no more than the first six points.
Point nearestPolylineLocationToCoordinate(const Point& p, const Point* points, int count);

/// By the even-odd rule. A point on an edge may fall either way.
bool isInsidePolygon(const Point& p, const Point* polygon, std::size_t count);

/// The point `distance` away from `from` toward `to`, cut to whole units. It stays at `from` when the two coincide.
Point calculatePointByDistance(const Point& from, const Point& to, float distance);

}  // namespace LUM::GeoCoordinate
