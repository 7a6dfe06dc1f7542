#pragma once

#include <map>
#include <memory>
#include <vector>

#include "navigation/EngineState.h"
#include "navigation/PathFilter.h"

namespace LUM {

struct RouteRequest {
    static constexpr int kFromUser = -1;
    static constexpr int kVenueCount = -1;

    int from = kFromUser;  ///< A vertex id.
    int count = kVenueCount;
    BestPathMode mode = BestPathMode::AllPaths;
};

/// Searches for routes, and makes the one to a destination the trip. A search that fails leaves the trip as it was.
class RoutePlanner {
public:
    using Routes = std::vector<PathResult>;
    using RoutesByNode = std::map<int, Routes>;

    /// The end of the routes to a map position.
    static constexpr int kEndVertexId = -1000;

    explicit RoutePlanner(EngineState& state) : state_(state) {}

    // These leave the trip alone.
    Routes search(const RouteRequest& request, int toId);
    Routes search(const RouteRequest& request, const SPLocation& to);
    RoutesByNode searchEach(const RouteRequest& request, const std::vector<int>& toIds);

    /// Starts a new trip, and tells the host what there is to know about it, or that there is no route.
    Routes plan(const RouteRequest& request, const Destination& destination);
    /// Replaces the route of the trip under way. False when there is no other.
    bool planAgain();
    /// Starts a new trip to the node whose first route is the quickest; of equally quick ones, the lowest.
    Routes followQuickest(const RoutesByNode& candidates);

    void warnAboutRoute() const;
    /// Takes the end vertex out of the graph, and leaves it to the routes that end with it.
    void dropEndVertex();

private:
    enum class Occasion { NewTrip, Reroute };

    Routes plan(const RouteRequest& request, const Destination& destination, Occasion occasion);
    Routes searchPoi(const RouteRequest& request, int poiId);
    Routes searchTo(const RouteRequest& request, int toId) const;
    void follow(const Routes& routes, Occasion occasion);
    void reportNoRoute(bool showBanner) const;

    EngineState& state_;
    PerVenue<PathFilter> filter_;
    std::shared_ptr<Vertex> endVertex_;  ///< Null unless the last trip led to a map position.
};

}  // namespace LUM
