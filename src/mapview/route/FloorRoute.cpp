/*
 * Walks a route once and keeps what concerns one floor: legs between neighbouring vertices there,
 * and the points where a neighbour lies on another floor.
 */
#include "mapview/route/FloorRoute.h"

namespace LUM {

void FloorRoute::trace(const PathResult& route, int mapId) {
    legs.clear();
    switches.clear();
    const auto isHere = [mapId](const Vertex* vertex) {
        return vertex && vertex->mapId == mapId && vertex->position().isFinite();
    };

    const Vertex* endOfLastLeg = nullptr;
    for (const PathNode& node : route.nodes) {
        if (!isHere(node.current)) continue;
        const stage::Vec2 position(node.current->x, node.current->y);
        const auto noteSwitch = [&](const Vertex* other, BaseEdge::PathType type) {
            if (other && other->mapId != mapId) switches.push_back({position, type, other->mapId, other->id});
        };
        noteSwitch(node.previous, node.incomingPathType);
        noteSwitch(node.next, node.outgoingPathType);

        if (!isHere(node.next)) continue;
        // A leg counts as the last of its run until the next one starts at the very vertex where
        // it ended. For A, B, C on this floor, A-B loses the mark and B-C keeps it.
        if (node.current == endOfLastLeg) legs.back().endsRun = false;
        legs.push_back({position, {node.next->x, node.next->y}, true});
        endOfLastLeg = node.next;
    }
}

}  // namespace LUM
