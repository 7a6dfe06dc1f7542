/*
 * Sorts the venue's edges into one segment grid per floor, plus one for edges between floors, and
 * answers nearest-edge queries from them. The segments are gathered first, because each grid is
 * built from its whole list. A query passes one `best` through the grids it needs, and each may
 * improve it.
 */
#include "route/EdgeIndex.h"

namespace LUM {
namespace {

bool hasPlace(const Vertex& vertex) {
    return vertex.mapId != kNoFloor && vertex.position().isFinite();
}

}  // namespace

EdgeIndex::EdgeIndex(const std::vector<Edge*>& edges) {
    std::map<int, std::vector<SegmentGrid::Segment>> byFloor;
    std::vector<SegmentGrid::Segment> between;
    for (Edge* edge : edges) {
        const Vertex& from = *edge->getFromVertex();
        const Vertex& to = *edge->getToVertex();
        const EdgeFacts facts = EdgeFacts::of(*edge);
        if (hasPlace(from) && hasPlace(to)) {
            (facts.staysOnFloor ? byFloor[from.mapId] : between)
                .push_back({from.position(), to.position(), edge, facts});
        }
        if (facts.staysOnFloor) continue;
        // Each end is checked alone, so an edge with one unplaced end can still be found on the
        // floor of the other.
        for (const Vertex* end : {&from, &to}) {
            if (hasPlace(*end)) byFloor[end->mapId].push_back({end->position(), end->position(), edge, facts});
        }
    }
    for (const auto& [mapId, segments] : byFloor) floors_.emplace(mapId, segments);
    betweenFloors_ = SegmentGrid(between);
}

NearestEdge EdgeIndex::nearest(Point p, int mapId, const EdgeFilter& accepts) const {
    NearestEdge best;
    if (const auto floor = floors_.find(mapId); floor != floors_.end()) floor->second.improve(best, p, accepts);
    return best;
}

NearestEdge EdgeIndex::nearestOnAnyFloor(Point p) const {
    NearestEdge best;
    // Leaves out the end points of edges between floors, which `betweenFloors_` holds at full
    // length.
    const auto isOnOneFloor = [](const EdgeFacts& edge) { return edge.staysOnFloor; };
    for (const auto& floor : floors_) floor.second.improve(best, p, isOnOneFloor);
    betweenFloors_.improve(best, p, [](const EdgeFacts&) { return true; });
    return best;
}

}  // namespace LUM
