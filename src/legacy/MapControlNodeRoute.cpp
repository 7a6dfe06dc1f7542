/*
 * Searches the venue's vertex graph, keeps one route current in the tracker and steers the view by
 * it in the navigation modes. A search empties the current route and only returns what it finds;
 * `setPathResult` or `makeCurrent` then puts a route in place and redraws it. In `navigate`, the
 * distance dragged, the hold and the route decide between leaving navigation, waiting, returning
 * to the user and following. The debug walker moves along the same tracked route.
 */
#include "base/Containers.h"
#include "base/Log.h"
#include "base/RaisedFlag.h"
#include "data/DataManager.h"
#include "legacy/MapControlNode.h"
#include "route/VertexMap.h"
#include "stage/Device.h"
#include "stage/time/Actions.h"

namespace LUM {
namespace {

namespace action = stage::action;
using Arrival = legacy::RouteTracker::Arrival;

constexpr float kVibrationSeconds = 1;
constexpr int kReturnTag = 1;

/// The user's vertex closes the path that it is spliced into, and the graph is shared. It is therefore in the graph
/// only during a search that starts from it; the routes keep it alive.
std::vector<PathResult> findRoutes(int from, int to, int count, const std::shared_ptr<Vertex>& user) {
    VertexMap& graph = *venueData().vertexMap();
    // Without a usable fix `user` is null, and the graph is searched as it stands.
    const bool startsAtUser = user && from == user->id;
    if (startsAtUser) graph.addCustomFromVertex(user, /*connect=*/true);
    std::vector<PathResult> routes = graph.searchPossiblePath(from, to, count);
    if (startsAtUser) graph.removeCustomFromVertex(user.get());
    return routes;
}

}  // namespace

// Searches

SPLocation MapControlNode::user() const {
    SPLocation place = getCurrentLocation();
    // Callers need to test for one value only, whichever unknown floor the fix names.
    if (!venueData().findMap(place.floor)) place.floor = kNoFloor;
    return place;
}

std::shared_ptr<Vertex> MapControlNode::makeUserVertex() const {
    const SPLocation place = user();
    // Either coordinate at 0 or below is enough: (0, 12) gives no vertex.
    if (place.x <= 0 || place.y <= 0) return nullptr;
    // A fix without a known floor is taken to be on the floor in view. `floor_` is used unchecked
    // here, so callers have to make sure that there is one.
    const int mapId = place.floor == kNoFloor ? floor_->mapId() : place.floor;
    return std::make_shared<Vertex>(kUserVertexId, Point(place.x, place.y), mapId);
}

std::vector<PathResult> MapControlNode::searchPossiblePath(int from, int to, int count, bool showStart) {
    tracker_.forgetArrival();
    if (!floor_) return {};
    const RefPtr<Node> self(this);
    const std::shared_ptr<VertexMap> graph = venueData().vertexMap();
    const std::shared_ptr<Vertex> user = makeUserVertex();
    std::vector<PathResult> routes = findRoutes(from, to, count, user);

    // The user's vertex has left the graph again by now, so it comes from the local pointer.
    // Either source may give null, which skips the move of the view.
    const Vertex* start = from == kUserVertexId ? user.get() : graph->getVertexByID(from);
    if (showStart && start) showVertex(*start);
    clearSearhResult();

    const auto leadsThere = [to](const RefPtr<PointOfInterest>& point) { return contains(point->nodeIds(), to); };
    // If no point has `to` among its nodes, the routes keep the destination id they came with.
    if (const auto* destination = findFirst(floor_->pois().points(), leadsThere)) {
        for (PathResult& route : routes) route.destinationPoiId = (*destination)->poiId();
    }
    return routes;
}

void MapControlNode::showVertex(const Vertex& vertex) {
    const Point place = vertex.position();
    if (const Data::Map* map = venueData().findMap(vertex.mapId)) {
        // The distance from the start of the list is the index: the third map gives 2.
        changeToFloorByIndex(static_cast<int>(map - venueData().maps().data()));
    }
    // Coasting left over from a swipe would carry the view off the vertex.
    gestures_.stopCoasting();
    // The plan is read after the change of floor, so that the vertex is placed by the plan of the
    // floor now in view.
    moveMapCoordToScreenPosition(floor_->plan().toNode(place), stage::director().getWindowSize().centre(),
                                 getMapCoord().rotation, false);
}

void MapControlNode::searchAgain() {
    // A copy, because the search below clears the tracker's route.
    const PathResult previous = tracker_.route();
    const SPLocation place = getCurrentLocation();
    if (!previous.startVertex || !previous.endVertex || (place.x == 0 && place.y == 0)) return;

    const std::vector<PathResult> routes =
        searchPossiblePath(previous.startVertex->id, previous.endVertex->id, 1, /*showStart=*/false);
    // The search has emptied the current route, and a user with no other way keeps that one.
    if (routes.empty()) {
        makeCurrent(previous);
        return;
    }
    makeCurrent(routes.front());
    tracker_.rewind();
}

// The current route

void MapControlNode::clearSearhResult() {
    tracker_.setRoute(PathResult::NONE);
    redrawRoute();
}

void MapControlNode::setPathResult(const PathResult& route) {
    makeCurrent(route);
    // Brings the view up to date at once, with no time passing, instead of at the next frame.
    update(0);
}

void MapControlNode::makeCurrent(const PathResult& route) {
    // With no entry for the destination, the tracker gets the route without a position for it.
    const auto* destination =
        findFirst(poiEntries_, [&](const legacy::PoiEntry& entry) { return entry.id == route.destinationPoiId; });
    tracker_.setRoute(route, destination ? std::optional(destination->position) : std::nullopt);
    redrawRoute();
}

void MapControlNode::redrawRoute() {
    if (!floor_) return;
    ResultPathNode& drawing = floor_->route();
    drawing.clearSearhResult();
    drawing.setResult(tracker_.route());
    drawing.setCurrentMapId(floor_->mapId());
    drawing.drawArrowAnimation();
}

// The navigation modes

void MapControlNode::navigate(float seconds) {
    // The order of the tests matters. If the exit distance were 100, a drag of 120 would end
    // navigation, but only after the fingers lift; a drag of 40 would start the idle wait instead.
    // The wait is tested before time is added, so the return begins in the frame after the limit
    // is reached.
    if (hold_.phase != Hold::Phase::Touching && gestures_.distance() >= config_.panExitDistance) {
        setMapMode(MapMode::Free);
    } else if (hold_.phase == Hold::Phase::Waiting && hold_.idleSeconds >= config_.idleRecentreSeconds) {
        returnToUser();
    } else if (hold_.phase != Hold::Phase::None) {
        // Counted in every phase of a hold but read only in `Waiting`; `setHold` starts each phase
        // from zero.
        hold_.idleSeconds += seconds;
        apply();
    } else if (tracker_.route().empty()) {
        locateMe(/*headingUp=*/false, /*apply=*/true);
    } else {
        reportArrival();
        followRoute();
    }
}

void MapControlNode::setHold(Hold::Phase phase) {
    // Cancels a pending `resume`. Otherwise a touch during the return would lose its hold when the
    // delay ran out.
    stopActionByTag(kReturnTag);
    hold_ = {phase};
}

void MapControlNode::returnToUser() {
    // Has to come before `runAction`, since it stops whatever runs under the same tag.
    setHold(Hold::Phase::Returning);
    const auto resume = [this] {
        setHold(Hold::Phase::None);
        // Keeps short drags from before the return from adding up with later ones to the exit
        // distance.
        gestures_.forgetDistance();
    };
    runAction(action::sequence(action::delay(legacy::Viewport::kGlideSeconds), action::call(resume)), kReturnTag);

    // Only sets the target; the next call applies it and glides the offset there.
    locateMe(/*headingUp=*/false, /*apply=*/false);
    updateMapCoord(true, false, false, false);
}

void MapControlNode::reportArrival() {
    // A callback that sets a route runs an update of its own, which must not call it again.
    if (reportingArrival_) return;
    const RaisedFlag reporting(reportingArrival_);
    const Arrival arrival = fix_ ? tracker_.checkArrival(user(), config_) : Arrival::Nothing;
    // The callback gets a copy, so it may set another route without changing its own argument.
    if (arrival == Arrival::Arrived) callbacks().arrivalDestinationCallback(getPathResult());
    if (arrival == Arrival::WalkedAway) callbacks().rerouteCallback();
    if (arrival != Arrival::Nothing) stage::device().vibrate(kVibrationSeconds);
}

void MapControlNode::followRoute() {
    // The mode is read afresh, because an arrival callback may have changed it. Outside the
    // navigation modes neither branch runs.
    if (mode_ == MapMode::NavigationHeadingUp) {
        locateMe(/*headingUp=*/true, /*apply=*/true);
    } else if (mode_ == MapMode::Navigation) {
        // Where the route gives no direction, the map keeps the rotation it has.
        viewport_.coord().rotation = tracker_.rotationAlongSegment().value_or(getMapCoord().rotation);
        locateMe(/*headingUp=*/false, /*apply=*/true);
    }
}

// The debug walker

void MapControlNode::configNavigation() {
    tracker_.rewind();
    if (floor_) floor_->addWalker();
}

void MapControlNode::simulateNavigation(float seconds) {
    // There is no walker until `configNavigation` has added one.
    if (!floor_ || !floor_->walker()) return;
    const std::optional<Point> place = tracker_.simulate(seconds);
    const std::optional<float> rotation = tracker_.rotationAlongSegment();
    if (!place || !rotation) return;

    logDebug("degree : %f", *rotation);
    const stage::Vec2 point = floor_->plan().toNode(*place);
    floor_->walker()->setPosition(point);
    moveMapCoordToScreenPosition(point, stage::director().getWindowSize().centre(), *rotation, false);
}

}  // namespace LUM
