/*
 * Picks the stretch of the route that a floor's overview has to show, and the camera scale at
 * which it fits the room. The route is cut into stays on single floors, one stay is chosen and
 * boxed, and the box's size then limits the scale axis by axis.
 */
#include "mapview/OverviewFit.h"

#include <algorithm>

#include <glm/common.hpp>

#include "base/Containers.h"

namespace LUM {
namespace {

using stage::Vec2;

constexpr float kMarginPoints = 100;
/// What a room that the margin would eat up still gets.
constexpr float kLeastRoomPoints = 20;

Vec2 placeOf(const PathNode& node) {
    return {node.current->x, node.current->y};
}

}  // namespace

std::optional<RouteBox> boxAroundRoute(const PathResult& route, int mapId, int focusVertexId, Vec2 destination) {
    std::vector<PathResult> stays = splitByFloor(route);
    eraseIf(stays, [mapId](const PathResult& stay) { return stay.nodes.front().current->mapId != mapId; });
    if (stays.empty()) return std::nullopt;

    const auto isFocus = [&](const PathNode& node) { return focusVertexId >= 0 && node.current->id == focusVertexId; };
    const PathResult* focused = findFirst(stays, [&](const PathResult& stay) { return anyOf(stay.nodes, isFocus); });
    // This refers into `stays`, which has to stay unchanged from here on.
    const std::vector<PathNode>& nodes = (focused ? *focused : stays.front()).nodes;

    const bool endsHere = route.nodes.back().current->mapId == mapId && stage::isFinite(destination);
    // Starting both corners at a real point keeps the origin out of the box. A stay of one node
    // without a destination gives a size of zero.
    Vec2 low = endsHere ? destination : placeOf(nodes.back());
    Vec2 high = low;
    for (const PathNode& node : nodes) {
        low = glm::min(low, placeOf(node));
        high = glm::max(high, placeOf(node));
    }
    return RouteBox{(low + high) / 2.0F, high - low};
}

float scaleToFit(const RouteBox& box, stage::Size room, float unitsPerPoint, float maxScale) {
    float scale = maxScale;
    for (const int axis : {0, 1}) {
        // With a room 400 points wide, 2 units per point and a box 600 wide, (400 - 100) * 2 / 600
        // gives a scale of 1. A room of 90 points would leave -10, so 20 is used.
        const float available = std::max(kLeastRoomPoints, room.toVec2()[axis] - kMarginPoints) * unitsPerPoint;
        // A side without length sets no limit, and must not be divided by.
        const float ratio = box.size[axis] > 0 ? available / box.size[axis] : maxScale;
        if (ratio > 0) scale = std::min(scale, ratio);
    }
    return scale;
}

}  // namespace LUM
