#pragma once

#include <cstddef>

#include "navigation/Modes.h"
#include "route/PathResult.h"

namespace LUM {

/// The coming step in numbers.
struct StepFigures {
    int edgeId = kNoId;
    int nextEdgeId = kNoId;
    Turn turn = Turn::Straight;
    int metres = 0;
    int targetFloor = kNoFloor;  ///< Where the escalator, stairs or lift that the user is on leads.
};

/// How far the user has come.
struct StepContext {
    NavigationStep step = NavigationStep::None;
    std::size_t specialStep = 0;  ///< The node before the escalator, stairs or lift at hand; otherwise 0.
    int reportedFloor = kNoFloor;
    int routeFloor = kNoFloor;  ///< The floor of the user's vertex. It lags behind while they are in a lift.
};

/// The turn at b on the way from a to c. Bends of up to 20 degrees are straight.
Turn turnAt(Point a, Point b, Point c);

StepFigures stepFiguresOf(const PathResult& route, const StepContext& context);

}  // namespace LUM
