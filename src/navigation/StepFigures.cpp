/*
 * Works out the figures of the coming step from a route and the user's progress, and keeps nothing
 * between calls. `stepFiguresOf` first settles which node the step starts from, passing over runs
 * of escalators, stairs and lifts, and reads the edge ids there. `turnAhead` then walks the whole
 * route once for the turn and the distance.
 */
#include "navigation/StepFigures.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "route/Utilities.h"

namespace LUM {
namespace {

constexpr float kDegreesPerRadian = 57.29578F;
constexpr float kFullCircle = 360;
constexpr float kStraightDegrees = 20;
constexpr float kOtherSideDegrees = 200;  // A turn this wide is one to the other side.
constexpr float kLegMetres = 5;

// Null past the end as well as at a node without an edge, so callers may ask for `step + 1`
// unchecked.
const Edge* edgeOf(const PathResult& route, std::size_t step) {
    return step < route.nodes.size() ? route.nodes[step].nextEdge() : nullptr;
}

int edgeIdOf(const PathResult& route, std::size_t step) {
    const Edge* edge = edgeOf(route, step);
    return edge ? edge->getId() : Edge::kNoId;
}

/// The first node from `step` on that is not left by escalator, stairs or lift.
std::size_t afterSpecialRun(const PathResult& route, std::size_t step) {
    while (edgeOf(route, step) && isSpecial(edgeOf(route, step)->getPathType())) ++step;
    return step;
}

bool isSpecial(NavigationStep step) {
    return step == NavigationStep::InLift || step == NavigationStep::OnEscalator || step == NavigationStep::OnStairs;
}

struct TurnAhead {
    Turn turn = Turn::Straight;
    float metres = 0;  ///< The whole route, less the edge that ends the second leg of a turn.
};

/// Looks at two legs on floor `mapId`, each of as many edges as make up `kLegMetres`:
///
///     origin ------- corner
///                      |
///                    beyond
TurnAhead turnAhead(const PathResult& route, Point origin, int mapId) {
    TurnAhead ahead;
    float covered = 0;
    float firstLeg = 0;
    Point corner;
    bool isLooking = true;
    for (const PathNode& node : route.nodes) {
        const Edge* edge = node.nextEdge();
        if (!edge) continue;
        const auto metres = static_cast<float>(edge->getDistance());
        covered += metres;
        ahead.metres += metres;
        // An edge that touches another floor still adds to the distances, but gives neither the
        // corner nor the point beyond.
        if (!isLooking || node.current->mapId != mapId || node.next->mapId != mapId) continue;

        // The corner moves on until the first leg is long enough. Edges of 3, 4, 2 and 6 m put it
        // at 7 m; 9 m is too close, so the turn is judged at 15 m. If there is one, `metres` is 15
        // - 6 = 9.
        if (firstLeg < kLegMetres) {
            firstLeg = covered;
            corner = node.next->position();
        } else if (covered - firstLeg >= kLegMetres) {
            ahead.turn = turnAt(origin, corner, node.next->position());
            if (ahead.turn != Turn::Straight) ahead.metres -= metres;
            isLooking = false;
        }
    }
    return ahead;
}

}  // namespace

Turn turnAt(Point a, Point b, Point c) {
    // Points that coincide give no direction to compare.
    if (a.distance(b) == 0 || b.distance(c) == 0) return Turn::Straight;
    const float degrees = (GetAngle({b.x, b.y}, {c.x, c.y}) - GetAngle({a.x, a.y}, {b.x, b.y})) * kDegreesPerRadian;
    const float size = std::abs(degrees);
    if (size <= kStraightDegrees || size >= kFullCircle - kStraightDegrees) return Turn::Straight;
    // The difference isn't wrapped, so a wide one means the other side: 90 is right, while 270,
    // like -90, is left. 350 was already taken as straight above.
    return (degrees > 0) == (size < kOtherSideDegrees) ? Turn::Right : Turn::Left;
}

StepFigures stepFiguresOf(const PathResult& route, const StepContext& context) {
    StepFigures figures;
    if (route.nodes.size() < 2) return figures;

    // Keeps the index within a route that may be shorter than the step suggests.
    std::size_t step = std::min(context.specialStep, route.nodes.size() - 1);
    if (isSpecial(context.step)) {
        // `specialStep` is the node before the run. If it is 2 and nodes 3 and 4 are left by
        // escalator, `exit` is 5 and `step` becomes 4, the last escalator edge.
        const std::size_t exit = afterSpecialRun(route, step + 1);
        step = exit - 1;
        if (exit < route.nodes.size() && route.nodes[exit].current->mapId != context.reportedFloor) {
            figures.targetFloor = route.nodes[exit].current->mapId;
        }
    } else {
        step = afterSpecialRun(route, step);
    }
    figures.edgeId = edgeIdOf(route, step);
    figures.nextEdgeId = edgeIdOf(route, step + 1);

    const TurnAhead ahead = turnAhead(route, route.nodes[step].current->position(), context.routeFloor);
    figures.turn = ahead.turn;
    figures.metres = saturatingCast<int>(ahead.metres);
    return figures;
}

}  // namespace LUM
