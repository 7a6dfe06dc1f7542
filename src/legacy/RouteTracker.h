#pragma once

#include <cstddef>
#include <optional>

#include "legacy/MapConfig.h"
#include "navigation/SPLocation.h"
#include "route/PathResult.h"

namespace LUM::legacy {

/// The current route, and where the user is on it. A user on no floor counts as on every floor.
class RouteTracker {
public:
    /// The id of the vertex at which the user stands.
    static constexpr int kUserVertexId = -1;

    enum class Arrival { Nothing, Arrived, WalkedAway };

    const PathResult& route() const { return route_; }
    /// `goal` is the place to arrive at, where that is not the route's end. A new end makes for a new arrival.
    void setRoute(const PathResult& route, std::optional<Point> goal = std::nullopt);
    /// Until the next arrival, walking away is no reason to offer a route.
    void forgetArrival() { arrived_ = false; }

    std::size_t segmentIndex() const { return segmentIndex_; }
    /// The share of that segment's length that lies between its start and the user.
    float segmentProgress() const { return segmentProgress_; }
    void rewind();
    /// The rotation of the map at which the current segment leads up the screen.
    std::optional<float> rotationAlongSegment() const;

    /// Finds the user's segment. True each time that another second has been spent off the route.
    bool follow(const SPLocation& user, float seconds, const MapConfig& config);
    /// Tells an arrival at every check within the arrival distance, and each leaving once.
    Arrival checkArrival(const SPLocation& user, const MapConfig& config);

    /// Walks the route round and round at six seconds a segment, and gives the place reached.
    std::optional<Point> simulate(float seconds);

private:
    /// Gives the distance to it.
    float findSegment(const SPLocation& user);

    PathResult route_;
    std::optional<Point> goal_;
    std::size_t segmentIndex_ = 0;
    float segmentProgress_ = 0;
    float offRouteSeconds_ = 0;
    float simulatedSeconds_ = 0;
    bool arrived_ = false;  ///< Until the user is offered a route, a search runs, or the route ends elsewhere.
};

}  // namespace LUM::legacy
