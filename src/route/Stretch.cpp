/*
 * Turns the nearest edge into the stretch that a position belongs to, with its place given as a
 * share of the length from either end.
 */
#include "route/Stretch.h"

#include <cmath>

namespace LUM {
namespace {

double ratio(float part, float whole) {
    // An edge without length gives 0 / 0, which is not a number and becomes 0.
    const double quotient = static_cast<double>(part) / whole;
    return std::isfinite(quotient) ? quotient : 0;
}

}  // namespace

Stretch Stretch::of(const NearestEdge& nearest, const Vertex& position) {
    Vertex* from = nearest.edge->getFromVertex();
    Vertex* to = nearest.edge->getToVertex();
    if (!nearest.facts.staysOnFloor) return from->mapId == position.mapId ? Stretch{from, from} : Stretch{to, to};
    if (from == to) return {from, from};

    // These ends come with the search result, which spares reading the vertices.
    const Point a = nearest.from;
    const Point b = nearest.to;
    const float length = a.distance(b);
    const auto isAt = [&position](Point end) { return position.x == end.x && position.y == end.y; };
    return {from,
            to,
            nearest.edge,
            nearest.edge->getReverse(),
            ratio(a.distance(nearest.point), length),
            ratio(b.distance(nearest.point), length),
            isAt(a),
            isAt(b)};
}

}  // namespace LUM
