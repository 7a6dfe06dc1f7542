#pragma once

#include <cstddef>
#include <optional>

#include "data/records/Moment.h"
#include "route/PathResult.h"

// What can be read off a route.

namespace LUM {

struct RouteFigures {
    float seconds = 0;
    float metres = 0;

    // The first escalator, stairs or lift.
    Edge::PathType specialPathType = Edge::PathType::None;
    int specialEdgeId = Edge::kNoId;
    std::size_t specialStep = 0;  ///< The node that it leaves from.
    float metresToSpecial = 0;    ///< The whole route, where there is none.
};

/// By the edges that the route takes, so a path that it joins half-way counts by half.
RouteFigures measureRoute(const PathResult& route);

/// The seconds of the venue paths that the route touches, each in full.
float wholePathSeconds(const PathResult& route);

/// What the user may have to be told about a route.
struct RouteTraits {
    bool usesLift = false;
    bool usesEscalatorOrStairs = false;
    bool changesFloor = false;
    int pathsAboutToChange = 0;  ///< Those with a time slot that is about to end.
};

RouteTraits traitsOf(const PathResult& route, const Data::Moment& moment);

/// The floor behind the first static-map link on floor `mapId`, if it is less than `metres` along the route.
std::optional<int> staticMapAhead(const PathResult& route, int mapId, float metres);

}  // namespace LUM
