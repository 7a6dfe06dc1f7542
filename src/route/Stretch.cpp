#include "route/Stretch.h"

#include <cmath>

#include "route/GeoCoordinate.h"

namespace LUM {
namespace {

double ratio(float part, float whole) {
    const double quotient = static_cast<double>(part) / whole;
    return std::isfinite(quotient) ? quotient : 0;
}

}  // namespace

Stretch Stretch::of(Edge& nearest, const Vertex& position) {
    Vertex* from = nearest.getFromVertex();
    Vertex* to = nearest.getToVertex();
    if (from->mapId != position.mapId) return {to, to};
    if (to->mapId != position.mapId || from == to) return {from, from};

    const Point a = from->position();
    const Point b = to->position();
    const Point p = GeoCoordinate::nearestPointToPointOnLineSegment(position.position(), a, b);
    const float length = a.distance(b);
    return {from, to, &nearest, to->edgeTo(from), ratio(a.distance(p), length), ratio(b.distance(p), length)};
}

}  // namespace LUM
