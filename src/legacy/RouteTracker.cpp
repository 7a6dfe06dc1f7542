/*
 * Keeps the user's place on a route as a segment index and a share of that segment. `follow` finds
 * the nearest segment and adds up the time spent too far away, while `simulate` moves the same
 * index and share by the clock. `rotationAlongSegment` reads whatever the last of them left.
 * `checkArrival` is independent of segments and measures straight to the goal.
 */
#include "legacy/RouteTracker.h"

#include <limits>

#include "mapview/camera/Angles.h"
#include "route/GeoCoordinate.h"

namespace LUM::legacy {
namespace {

constexpr float kFarAway = std::numeric_limits<float>::max();
constexpr float kOffRoutePatienceSeconds = 1;
constexpr float kSimulatedSecondsPerSegment = 6;
/// Floor-plan units. A shorter way between the user and the network has no direction worth turning the map to.
constexpr float kShortestUserSegment = 10;
/// The direction of "up the screen" on a floor plan, whose y grows downwards.
constexpr float kUpDegrees = 270;

bool isOnFloorOf(const SPLocation& user, const Vertex& vertex) {
    return user.floor == kNoFloor || user.floor == vertex.mapId;
}

bool isSegment(const PathNode& node) {
    return node.current && node.next;
}

// Routes without an end vertex all get the user's id, so replacing one by another is no new end.
int endIdOf(const PathResult& route) {
    return route.endVertex ? route.endVertex->id : RouteTracker::kUserVertexId;
}

}  // namespace

void RouteTracker::setRoute(const PathResult& route, std::optional<Point> goal) {
    // Compares before `route_` is overwritten. A route recalculated to the same end keeps the
    // arrival.
    if (endIdOf(route) != endIdOf(route_)) forgetArrival();
    route_ = route;
    goal_ = goal;
}

void RouteTracker::rewind() {
    segmentIndex_ = 0;
    segmentProgress_ = 0;
}

std::optional<float> RouteTracker::rotationAlongSegment() const {
    // `setRoute` leaves the index alone, so it may lie beyond the end of a shorter new route.
    if (segmentIndex_ >= route_.nodes.size() || !isSegment(route_.nodes[segmentIndex_])) return std::nullopt;
    const PathNode& node = route_.nodes[segmentIndex_];
    const float direction = directionOf({node.next->x - node.current->x, node.next->y - node.current->y});
    // A segment that leads up the plan has direction 270 and gives 270 - 270 = 0, no turn.
    return withoutWholeTurns(kUpDegrees - direction);
}

float RouteTracker::findSegment(const SPLocation& user) {
    if (route_.empty()) return kFarAway;
    rewind();
    float nearest = kFarAway;
    for (std::size_t i = 0; i < route_.nodes.size(); ++i) {
        if (!isSegment(route_.nodes[i])) continue;
        const Vertex& a = *route_.nodes[i].current;
        const Vertex& b = *route_.nodes[i].next;
        const float length = a.position().distance(b.position());
        // One end on the user's floor is enough, so a segment between two floors counts on both.
        if (!isOnFloorOf(user, a) && !isOnFloorOf(user, b)) continue;
        if ((a.id == kUserVertexId || b.id == kUserVertexId) && length < kShortestUserSegment) continue;

        float distance = kFarAway;
        GeoCoordinate::nearestPointToPointOnLineSegment(user.position(), a.position(), b.position(), &distance);
        if (distance < nearest) {
            nearest = distance;
            segmentIndex_ = i;
            // With a length of 20 and the user 5 from the start, this is 0.25. A segment without
            // length gives 0 instead of a division by zero.
            segmentProgress_ = length > 0 ? a.position().distance(user.position()) / length : 0;
        }
    }
    return nearest;
}

bool RouteTracker::follow(const SPLocation& user, float seconds, const MapConfig& config) {
    if (findSegment(user) <= config.offRouteDistance) return false;
    // Returning to the route does not reset the sum, so separate detours add up. In steps of 0.4
    // seconds it reaches 0.4, 0.8 and 1.2, and the third call gives true and starts again from 0.
    offRouteSeconds_ += seconds;
    if (offRouteSeconds_ <= kOffRoutePatienceSeconds) return false;
    offRouteSeconds_ = 0;
    return true;
}

RouteTracker::Arrival RouteTracker::checkArrival(const SPLocation& user, const MapConfig& config) {
    const Vertex* end = route_.endVertex;
    const bool isOnGoalFloor = end && isOnFloorOf(user, *end);
    const float distance = isOnGoalFloor ? user.position().distance(goal_.value_or(end->position())) : kFarAway;

    // Between this distance and `leaveArrivalDistance` an arrived user gets `Nothing`, which keeps
    // small movements from counting as leaving.
    if (distance <= config.arrivalDistance) {
        arrived_ = true;
        return Arrival::Arrived;
    }
    // One who went further still, or to another floor, is offered a route on the way back.
    if (!arrived_ || distance > config.leaveArrivalDistance) return Arrival::Nothing;
    forgetArrival();
    return Arrival::WalkedAway;
}

std::optional<Point> RouteTracker::simulate(float seconds) {
    if (route_.nodes.size() < 2) return std::nullopt;
    simulatedSeconds_ += seconds;
    if (simulatedSeconds_ >= kSimulatedSecondsPerSegment) {
        simulatedSeconds_ = 0;
        ++segmentIndex_;
    }
    segmentProgress_ = simulatedSeconds_ / kSimulatedSecondsPerSegment;
    // The last node is not walked: of three nodes, 0 and 1 are, and reaching 2 starts again. This
    // also catches an index left from a longer route.
    if (segmentIndex_ >= route_.nodes.size() - 1) rewind();

    const PathNode& node = route_.nodes[segmentIndex_];
    if (!isSegment(node)) return std::nullopt;
    const Vertex& a = *node.current;
    const Vertex& b = *node.next;
    return Point(a.x + (b.x - a.x) * segmentProgress_, a.y + (b.y - a.y) * segmentProgress_);
}

}  // namespace LUM::legacy
