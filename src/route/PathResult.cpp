/*
 * Finds where a position lies on a route, and shortens the route from its front. `nearestPlace`
 * walks the steps from the end and gives a place, which `nearestPolylineLocationToCoordinate`
 * unpacks into plain outputs and `advanceTo` takes as the new beginning. A place names its step by
 * index, so it holds only until the nodes change. `optimizeResult` shortens by the start vertex's
 * own edges instead.
 */
#include "route/PathResult.h"

#include <utility>

#include "route/GeoCoordinate.h"
#include "route/VertexMap.h"

namespace LUM {
namespace {

/// The share of `edge` that lies between two points, which may lie beside it.
double shareBetween(const Edge& edge, Point p, Point q) {
    const Point a = edge.getFromVertex()->position();
    const Point b = edge.getToVertex()->position();
    const float length = a.distance(b);
    const auto onEdge = [&](Point point) { return GeoCoordinate::nearestPointToPointOnLineSegment(point, a, b); };
    // Points (4, 1) and (10, 0) beside an edge from (0, 0) to (10, 0) give 6 / 10 = 0.6. An edge
    // without length gives 0, not a division by zero.
    return length > 0 ? static_cast<double>(onEdge(p).distance(onEdge(q))) / length : 0;
}

}  // namespace

const PathResult PathResult::NONE;

Point PathResult::nearestPolylineLocationToCoordinate(Point p, int mapId, double* distance, double* along,
                                                      const Vertex** segmentFrom, const Vertex** segmentTo) const {
    const std::optional<RoutePlace> place = nearestPlace(p, mapId, false);
    if (segmentFrom) *segmentFrom = place ? nodes[place->step].current : nullptr;
    if (segmentTo) *segmentTo = place ? nodes[place->step].next : nullptr;
    if (!place) return {};
    if (distance) *distance = place->distance;
    if (along) *along = place->along;
    return place->point;
}

std::optional<RoutePlace> PathResult::nearestPlace(Point p, int mapId, bool withLandings) const {
    if (mapId == kNoFloor) return std::nullopt;
    std::optional<RoutePlace> best;
    float lengthAfter = 0;
    // Going backwards, `lengthAfter` holds the length of the steps behind this one. For nodes at
    // (0, 0), (10, 0), (10, 5) on one floor and p at (4, 1), the last step gives a gap of 6, then
    // the first a gap of 1 and `along` = 5 + 6 = 11.
    for (std::size_t step = nodes.size(); step-- > 0;) {
        const PathNode& node = nodes[step];
        if (!node.next) continue;
        const bool isLanding = node.next->mapId != node.current->mapId;
        if (isLanding && !withLandings) continue;

        const Point to = node.next->position();
        const Point from = isLanding ? to : node.current->position();
        if (node.next->mapId == mapId) {
            float gap = 0;
            const Point nearest = GeoCoordinate::nearestPointToPointOnLineSegment(p, from, to, &gap);
            // The strict comparison keeps the later step on a tie. The first find must have a
            // finite gap: no later gap would compare as less than a NaN.
            if (best ? gap < best->distance : std::isfinite(gap)) {
                best = {step, isLanding, nearest, gap, lengthAfter + nearest.distance(to)};
            }
        }
        lengthAfter += from.distance(to);
    }
    return best;
}

const Edge* PathResult::venueEdgeOf(const PathNode& node) const {
    const Edge* edge = node.nextEdge();
    const std::optional<unsigned> pathIndex = edge ? edge->getPathIndex() : std::nullopt;
    return graph && pathIndex ? &graph->getEdgeOfPath(*pathIndex) : nullptr;
}

void PathResult::advanceTo(const RoutePlace& place, const std::shared_ptr<Vertex>& start) {
    const PathNode& passed = nodes[place.step];
    const Edge* taken = passed.nextEdge();
    if (!taken) return;
    Vertex* next = taken->getToVertex();
    const Edge* whole = place.isLanding ? nullptr : venueEdgeOf(passed);
    PathNode first(nullptr, start.get(), next);
    first.take(whole ? whole->piece(shareBetween(*whole, place.point, next->position()), start.get(), next)
                     : Edge::link(start.get(), next));

    // This destroys `passed` and any edge noted in it, so `first` has to be complete by now. A
    // place lies on a step with a next node, so nodes[1] exists.
    nodes.erase(nodes.begin(), nodes.begin() + static_cast<std::ptrdiff_t>(place.step));
    nodes[0] = first;
    nodes[1].previous = start.get();
    // Advancing again with the same start adds no second owner for it.
    if (std::exchange(startVertex, start.get()) != start.get()) customVertices.push_back(start);
}

void PathResult::optimizeResult() {
    if (!startVertex) return;
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        const Edge* edge = startVertex->edgeTo(node->current);
        if (!edge) continue;

        const auto reached = nodes.erase(nodes.begin(), std::prev(node.base()));
        // The start is at the front already, and inserting it again would double it.
        if (reached->current == startVertex) return;
        reached->previous = startVertex;
        PathNode first(nullptr, startVertex, reached->current);
        first.take(*edge);
        nodes.insert(reached, first);
        return;
    }
}

std::vector<PathResult> splitByFloor(const PathResult& route) {
    PathResult emptyRun = route;
    emptyRun.nodes.clear();

    std::vector<PathResult> runs;
    int floor = kNoFloor;
    for (const PathNode& node : route.nodes) {
        // The floor begins as kNoFloor, so leading nodes with that value open no run and are
        // dropped.
        if (std::exchange(floor, node.current->mapId) != node.current->mapId) runs.push_back(emptyRun);
        if (!runs.empty()) runs.back().nodes.push_back(node);
    }
    return runs;
}

}  // namespace LUM
