#pragma once

#include <optional>

#include "route/PathResult.h"
#include "stage/Geometry.h"

namespace LUM {

/// The part of a floor plan that an overview has to show.
struct RouteBox {
    stage::Vec2 centre;
    stage::Vec2 size;
};

/// The box around one stay of the route on a floor: the stay that holds `focusVertexId`, or else the first. On the
/// route's last floor it also takes in `destination`. Nothing when the route never comes to the floor.
std::optional<RouteBox> boxAroundRoute(const PathResult& route, int mapId, int focusVertexId, stage::Vec2 destination);

/// The camera scale at which the box fills `room`, less a margin. Always positive, and at most `maxScale`.
float scaleToFit(const RouteBox& box, stage::Size room, float unitsPerPoint, float maxScale);

}  // namespace LUM
