#pragma once

#include <string_view>

#include "route/BaseEdge.h"

namespace LUM {

/// The packaged image that marks where a route changes floor by a path of that type. Empty for a type without one.
constexpr std::string_view floorSwitchImage(BaseEdge::PathType type) {
    switch (type) {
        case BaseEdge::PathType::EscalatorUp: return "icon_nav_escal_up_small@2x.png";
        case BaseEdge::PathType::EscalatorDown: return "icon_nav_escal_down_small@2x.png";
        case BaseEdge::PathType::StairsUp: return "icon_nav_stair_up_small@2x.png";
        case BaseEdge::PathType::StairsDown: return "icon_nav_stair_down_small@2x.png";
        case BaseEdge::PathType::LiftUp: return "icon_nav_lift_up_small@2x.png";
        case BaseEdge::PathType::LiftDown: return "icon_nav_lift_down_small@2x.png";
        case BaseEdge::PathType::StaticMapLink: return "map_orange_circle.png";
        default: return {};
    }
}

}  // namespace LUM
