/*
 * Searches for routes and, for a trip, makes the result the one that is followed. `plan` goes to a
 * map position or a POI, hands what it finds to `follow`, and then measures the trip and warns
 * about it. A map position is reached through a custom vertex with one fixed id in the shared
 * vertex map, so a search swaps its own end in and afterwards restores that of the trip. Calls to
 * the host can change the venue or the trip midway, hence the copies and the check of the trip's
 * serial.
 */
#include "navigation/RoutePlanner.h"

#include <utility>

#include "base/Clock.h"
#include "base/Containers.h"
#include "base/Log.h"
#include "base/Text.h"
#include "navigation/HostServices.h"
#include "navigation/RouteSearch.h"

namespace LUM {
namespace {

/// Makes `end` the graph's end vertex. Null leaves the graph without one.
void spliceEndVertex(const std::shared_ptr<Vertex>& end) {
    VertexMap* graph = venueData().vertexMap().get();
    if (!graph) return;
    if (const auto old = graph->getCustomVertex(RoutePlanner::kEndVertexId)) graph->removeCustomToVertex(old.get());
    if (end) graph->addCustomToVertex(end, true);
}

// Judges each node by its first route alone. The map is walked by ascending id and a later node
// must be strictly quicker, so with 60 s at node 4 and 45 s at both 7 and 9, node 7 wins.
RoutePlanner::Routes quickest(const RoutePlanner::RoutesByNode& candidates) {
    const RoutePlanner::Routes* best = nullptr;
    float bestSeconds = 0;
    for (const auto& [nodeId, routes] : candidates) {
        if (routes.empty()) continue;
        const float seconds = wholePathSeconds(routes.front());
        if (best && seconds >= bestSeconds) continue;
        best = &routes;
        bestSeconds = seconds;
    }
    return best ? *best : RoutePlanner::Routes{};
}

}  // namespace

RoutePlanner::Routes RoutePlanner::search(const RouteRequest& request, int toId) {
    if (toId == kEndVertexId) spliceEndVertex(endVertex_);  // The venue may be newer than the vertex.
    return searchTo(request, toId);
}

RoutePlanner::Routes RoutePlanner::search(const RouteRequest& request, const SPLocation& to) {
    if (!to.position().isFinite()) {
        logError("There is no route to (%g, %g): the position is not finite", to.x, to.y);
        return {};
    }
    // A vertex of its own, because the route that is being followed may end with the old one.
    spliceEndVertex(std::make_shared<Vertex>(kEndVertexId, to.position(), to.floor));
    Routes routes = searchTo(request, kEndVertexId);
    // Restores the end of the trip's route, or none, even if nothing was found. `follow` splices
    // the new end in if this route is taken.
    spliceEndVertex(endVertex_);
    return routes;
}

// An id that is listed twice is searched once. A node without a route keeps an empty entry, which
// `quickest` passes over.
RoutePlanner::RoutesByNode RoutePlanner::searchEach(const RouteRequest& request, const std::vector<int>& toIds) {
    RoutesByNode routes;
    for (const int id : toIds) {
        if (routes.count(id) == 0) routes.emplace(id, search(request, id));
    }
    return routes;
}

RoutePlanner::Routes RoutePlanner::searchTo(const RouteRequest& request, int toId) const {
    const std::shared_ptr<VertexMap> vertexMap = venueData().vertexMap();
    if (!vertexMap) return {};

    // Must come before `findRoutes`, which gives no routes when the map doesn't know the start's
    // id. The graph is built anew for each search, so its closures fit this mode and this moment.
    state_.user.snapAndSpliceVertex();
    ::Graph graph(vertexMap->getPackedNetwork());
    filter_.get().closeUnusablePaths(graph, request.mode, venueData().momentAt(Clock::now()));
    // Both placeholders are -1, but each is looked for only in its own field.
    const int fromId = request.from == RouteRequest::kFromUser ? UserPosition::kVertexId : request.from;
    const int count = request.count == RouteRequest::kVenueCount ? venueData().numSearchPaths() : request.count;
    Routes routes = findRoutes(*vertexMap, graph, fromId, toId, count);

    const Vertex& user = *state_.user.vertex;
    hostServices().debugLog(
        formatString("searchpath - fromID : %d, x,y,mapId : %f,%f,%d", fromId, user.x, user.y, user.mapId));
    return routes;
}

RoutePlanner::Routes RoutePlanner::plan(const RouteRequest& request, const Destination& destination) {
    return plan(request, destination, Occasion::NewTrip);
}

// The destination is copied because `plan` holds it by reference while calls to the host may alter
// the trip.
bool RoutePlanner::planAgain() {
    const Destination destination = state_.trip.destination;
    if (destination.isPoi()) hostServices().debugLog(formatString("_currentStartID : %d", state_.trip.startId));
    return !plan({state_.trip.startId, 1, state_.bestPathMode}, destination, Occasion::Reroute).empty();
}

RoutePlanner::Routes RoutePlanner::plan(const RouteRequest& request, const Destination& destination,
                                        Occasion occasion) {
    Trip& trip = state_.trip;
    // If a call to the host changes the serial during a reroute, the result below is dropped
    // rather than laid over the other trip. A new trip isn't checked, since it replaces whatever
    // is there.
    const unsigned serial = trip.serial;
    Routes routes;
    if (destination.location) {
        state_.bestPathMode = request.mode;
        routes = search(request, *destination.location);
        if (routes.empty()) reportNoRoute(state_.user.isKnown());
    } else {
        routes = searchPoi(request, destination.poiId);
    }
    if (occasion == Occasion::Reroute && trip.serial != serial) routes.clear();

    if (!routes.empty()) {
        trip.destination = destination;
        // The order matters: measuring needs the new route in place, and `warnAboutRoute` reads it
        // from the trip, not from `routes`.
        follow(routes, occasion);
        trip.measure(true);
    }
    if (destination.isPoi()) hostServices().dismissLoading();
    if (!routes.empty()) warnAboutRoute();
    return routes;
}

// Several POIs may share the id. The quickest entrance is chosen within one POI, and the first POI
// with a route ends the search: if its best takes 90 s, a later one at 30 s is never looked at.
RoutePlanner::Routes RoutePlanner::searchPoi(const RouteRequest& request, int poiId) {
    std::vector<std::vector<int>> entrancesOfEach;  // Copies: the host may load a venue from any call below.
    for (const Data::POI* poi : state_.pois.get().withId(poiId)) entrancesOfEach.push_back(poi->getNodeIds());

    for (const std::vector<int>& entrances : entrancesOfEach) {
        if (entrances.empty()) {
            reportNoRoute(state_.user.isKnown());
            logDebug("no result");
            continue;
        }
        hostServices().showLoading();
        state_.bestPathMode = request.mode;
        if (Routes routes = quickest(searchEach(request, entrances)); !routes.empty()) return routes;
    }
    return {};
}

// Unlike `plan`, this neither sets the trip's destination nor measures it.
RoutePlanner::Routes RoutePlanner::followQuickest(const RoutesByNode& candidates) {
    Routes routes = quickest(candidates);
    if (!routes.empty()) follow(routes, Occasion::NewTrip);
    return routes;
}

void RoutePlanner::follow(const Routes& routes, Occasion occasion) {
    state_.trip.follow(routes);
    if (occasion == Occasion::NewTrip) state_.trip.beginAnew();

    // The end vertex is taken from the route now followed. A route to an ordinary node has none,
    // so the previous one leaves the graph too.
    const auto isEnd = [](const auto& vertex) { return vertex->id == kEndVertexId; };
    const auto* end = findFirst(state_.trip.route.customVertices, isEnd);
    endVertex_ = end ? *end : nullptr;
    spliceEndVertex(endVertex_);
}

void RoutePlanner::dropEndVertex() {
    // Cleared first, or the next search to a position would splice it back in.
    endVertex_ = nullptr;
    spliceEndVertex(endVertex_);
}

void RoutePlanner::warnAboutRoute() const {
    const RouteTraits traits = traitsOf(state_.trip.route, venueData().momentAt(Clock::now()));
    if (state_.bestPathMode != BestPathMode::LiftOnly) {
        // One call for each path: two paths about to change make two calls, none makes none.
        for (int i = 0; i < traits.pathsAboutToChange; ++i) hostServices().setChangeEscalatorBannerVisible(true);
        return;
    }
    if (traits.usesLift) return;
    if (traits.changesFloor || traits.usesEscalatorOrStairs) {
        logDebug("best path lift contains no lift");
        // The trip stays as planned; the user only sees the banner and loses the buttons.
        reportNoRoute(true);
    } else {
        logDebug(
            "best path lift contains no lift, but all the path is in the same floor & has no escalator or startcase "
            "path");
    }
}

void RoutePlanner::reportNoRoute(bool showBanner) const {
    if (showBanner) hostServices().setNoRouteBannerVisible(true);
    if (const MapViewRef view = state_.view) view->setPreviewAndGoButtonEnable(false);
}

}  // namespace LUM
