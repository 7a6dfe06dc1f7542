#pragma once

#include <vector>

#include "route/PathResult.h"
#include "stage/Geometry.h"

namespace LUM {

/// What there is to draw of a route on one floor, in floor-plan units. Unlike a route, whose start vertex moves with
/// the user, it is a snapshot: two that are equal look the same.
struct FloorRoute {
    struct Leg {
        stage::Vec2 from;
        stage::Vec2 to;
        bool endsRun;  ///< The route ends here, or leaves the floor.

        bool operator==(const Leg& other) const {
            return from == other.from && to == other.to && endsRun == other.endsRun;
        }
    };

    /// Where the route arrives from, or leaves for, another floor.
    struct Switch {
        stage::Vec2 position;
        BaseEdge::PathType type;
        int otherMapId;
        int otherVertexId;

        bool operator==(const Switch& other) const {
            return position == other.position && type == other.type && otherMapId == other.otherMapId &&
                   otherVertexId == other.otherVertexId;
        }
    };

    /// Replaces the contents, in the memory that they had. A vertex that is missing or not finite is left out.
    void trace(const PathResult& route, int mapId);

    // In route order.
    std::vector<Leg> legs;
    std::vector<Switch> switches;
};

}  // namespace LUM
