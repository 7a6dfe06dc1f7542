/*
 * Carries a position fix through to the map and the trip. `onFix` records it, announces its beacon
 * type and works out the place to show; then it either just moves the user or runs `navigate`,
 * which advances the route, checks for a reroute and updates the special step and the arrival.
 * `state_` is shared by all these steps, and `gate_` decides when being off the route counts.
 * Hooks may change the trip in between, so its serial is compared before work on it goes on.
 */
#include "navigation/RouteFollower.h"

#include <utility>

#include "base/Clock.h"
#include "base/Containers.h"
#include "base/Log.h"
#include "base/Text.h"
#include "navigation/HostServices.h"

namespace LUM {
namespace {

// Expects a special type: what is neither lift nor escalator counts as stairs.
NavigationStep stepOn(Edge::PathType specialType) {
    if (isLift(specialType)) return NavigationStep::InLift;
    return isEscalator(specialType) ? NavigationStep::OnEscalator : NavigationStep::OnStairs;
}

bool touchesFloor(const PathResult& route, int mapId) {
    return anyOf(route.nodes, [mapId](const PathNode& node) { return node.current->mapId == mapId; });
}

}  // namespace

void RouteFollower::onFix(BeaconType type, SPLocation fix) {
    if (!fix.position().isFinite()) return logError("Ignored the position (%g, %g): it is not finite", fix.x, fix.y);

    state_.user.reported = fix;
    announceBeacon(type, fix);
    // Even without a network the fix is recorded and its beacon announced; the steps below need
    // one.
    if (!venueData().vertexMap()) return;

    const Point place = placeOf(fix, type != BeaconType::Lift);
    if (state_.display.overview) return;

    if (state_.display.isNavigating()) {
        navigate(type, fix, place);
    } else {
        state_.user.moveVertex(place, fix.floor);
    }
    updatePushBanner();
    state_.user.previousBeaconType = type;
}

void RouteFollower::announceBeacon(BeaconType type, const SPLocation& fix) {
    Trip& trip = state_.trip;
    switch (type) {
        case BeaconType::EntryPoint: return hooks_.entryPointCallback();
        case BeaconType::EntryPath: return hooks_.entryPathCallback(fix);
        case BeaconType::Lift:
            trip.step = NavigationStep::InLift;
            reporter_.reportStep();
            return hooks_.entryLiftDetectedCallback(fix.x, fix.y);
        // Derived afresh from `arrived`, so that a lift, special or bypassed step does not outlast
        // its fix. `navigate` may set another one later.
        default: trip.step = trip.arrived ? NavigationStep::Arrived : NavigationStep::OnTheWay;
    }
}

/// With a route on the screen the user is always shown on the network.
Point RouteFollower::placeOf(const SPLocation& fix, bool maySnap) {
    const Point snapped = state_.user.snap(fix.position(), fix.floor);
    const bool snaps =
        (maySnap && state_.config.snapToPath) || state_.display.isNavigating() || state_.display.overview;
    return snaps ? snapped : fix.position();
}

void RouteFollower::navigate(BeaconType type, const SPLocation& fix, Point place) {
    // The serial is captured by value. Once a hook has changed the trip or ended navigation, the
    // remaining steps drop out.
    const auto goesOn = [this, serial = state_.trip.serial] {
        return state_.trip.serial == serial && state_.display.isNavigating();
    };
    checkOffRoute(track(type, fix, place));
    if (goesOn()) checkStaticMap(type);
    // Comes after the route may have been advanced or replaced, and before the two steps that read
    // `remaining`.
    if (goesOn()) state_.trip.measure(false);
    if (goesOn()) updateSpecialStep();
    if (goesOn()) updateArrival(type, fix.floor);
}

float RouteFollower::track(BeaconType type, const SPLocation& fix, Point place) {
    const int floor = state_.user.vertex->mapId;
    if (type != BeaconType::Lift) return floor == fix.floor ? walkOnFloor(fix) : changeFloor(fix, place);

    // A lift beacon is heard on several floors, so its floor says nothing.
    state_.user.moveVertex(fix.position(), floor);
    // Zero reads as on the route, so a lift fix cannot ask for a reroute and clears the count of
    // requests.
    return 0;
}

float RouteFollower::walkOnFloor(const SPLocation& fix) {
    Trip& trip = state_.trip;
    const std::optional<RoutePlace> nearest = trip.route.nearestPlace(fix.position(), fix.floor, true);
    // Only a new minimum moves the user: after 40, a place at 42 is ignored and one at 38 is
    // taken.
    if (nearest && nearest->along < trip.leastAlong) {
        trip.leastAlong = nearest->along;
        advanceTo(*nearest, fix.floor);
        hostServices().debugLog("update path");
    }

    // With none of the route on this floor, straying is measured from where the user entered it,
    // and counts without the settling period.
    if (!touchesFloor(trip.route, fix.floor)) {
        gate_.skipSettling(state_.config);
        return floorChangePoint_.distance(fix.position());
    }
    gate_.countFix();
    return trip.route.nodes.front().current->position().distance(fix.position());
}

float RouteFollower::changeFloor(const SPLocation& fix, Point place) {
    hostServices().debugLog("Change FLoor");
    // Must precede `skipSettling` below, which overrides the restarted count.
    gate_.enterFloor();
    floorChangePoint_ = place;

    const std::optional<RoutePlace> nearest = state_.trip.route.nearestPlace(fix.position(), fix.floor, true);
    // No place on the route gives 0, so this fix asks for no reroute. Later fixes on the floor are
    // judged by `walkOnFloor`.
    const float distance = nearest ? static_cast<float>(nearest->distance) : 0;
    if (nearest && !isOffRoute(distance)) {
        advanceTo(*nearest, fix.floor);
    } else {
        state_.user.moveVertex(place, fix.floor);
        // The route does come by here, but too far away: `checkOffRoute` is to count this very
        // fix.
        if (nearest) gate_.skipSettling(state_.config);
    }

    state_.trip.leaveSpecialStep();
    state_.display.awaitsRecenter = false;
    if (const MapViewRef view = state_.view) view->configCustomFloorControl(false);
    return distance;
}

void RouteFollower::advanceTo(const RoutePlace& place, int mapId) {
    const UserPosition& user = state_.user;
    user.moveVertex(place.point, mapId);
    user.spliceVertex();

    PathResult& route = state_.trip.route;
    // A route that does not begin with the user's vertex is left as it is.
    if (route.nodes.front().current->id == UserPosition::kVertexId) route.advanceTo(place, user.vertex);
}

bool RouteFollower::isOffRoute(float distance) const {
    // At 10 units per metre and a threshold of 6 m, 60 units are still on the route and 61 are off
    // it.
    return distance > static_cast<float>(venueData().mapScale()) * state_.config.rerouteThreshold;
}

void RouteFollower::checkOffRoute(float distance) {
    // One fix that is near enough, or too early on the floor, resets the requests, so they have to
    // come in a row.
    if (!isOffRoute(distance) || !gate_.hasSettled(state_.config)) return gate_.backOnRoute();
    hostServices().debugLog("reroute");
    reroute(false);
}

void RouteFollower::checkStaticMap(BeaconType type) const {
    if (type == BeaconType::Lift) return;
    const std::optional<int> mapId =
        staticMapAhead(state_.trip.route, state_.user.reported.floor, state_.config.staticMapJumpDistance);
    if (!mapId) return;
    logDebug("Change to static map");
    hooks_.jumpToStaticMapCallback(*mapId);
}

void RouteFollower::updateSpecialStep() {
    Trip& trip = state_.trip;
    const bool isNear = trip.remaining.metresToSpecial <= state_.config.specialStepDistance;
    // With a keep count of 3, being near sets the counter to 1. Three updates farther away raise
    // it to 4, and the next one leaves the step.
    const bool lingers = trip.specialStepKeep >= 1 && trip.specialStepKeep <= state_.config.specialStepKeepCount;
    if (trip.arrived || (!isNear && !lingers)) return trip.leaveSpecialStep();

    trip.specialStepKeep = isNear ? 1 : trip.specialStepKeep + 1;
    // Without a special path, `metresToSpecial` is the whole remaining route, so the end of a
    // route can count as near too. The step then stays as it is.
    if (isSpecial(trip.remaining.specialPathType)) trip.step = stepOn(trip.remaining.specialPathType);
    reporter_.reportStep();
}

// The two thresholds keep the state from flickering. With 5 m and 10 m, a user who arrived at 4 m
// is still there at 8 m and has gone past at 10 m. Step and flag are set before the hook, so that
// a callback finds them up to date.
void RouteFollower::updateArrival(BeaconType type, int mapId) {
    Trip& trip = state_.trip;
    const unsigned serial = trip.serial;
    const bool isOnLastFloor = !trip.route.empty() && trip.route.nodes.back().current->mapId == mapId;

    // The hooks get a copy of the route, which they may clear.
    if (isOnLastFloor && trip.remaining.metres <= state_.config.destinationThreshold) {
        trip.step = NavigationStep::Arrived;
        trip.arrived = true;
        hooks_.arrivalDestinationCallback(PathResult(trip.route));
    } else if (trip.arrived && trip.remaining.metres >= state_.config.passDestinationThreshold) {
        trip.step = NavigationStep::Bypassed;
        trip.arrived = false;
        hooks_.byPassDestinationCallback(PathResult(trip.route));
    }
    if (trip.serial == serial) reporter_.reportMessageAndStep(type);
}

void RouteFollower::reroute(bool force) {
    if (force || passesGate()) replaceRoute();

    const DisplayState& display = state_.display;
    if (!display.isNavigating() && !display.overview) return;
    if (const MapViewRef view = state_.view) view->configCustomFloorControl(display.overview);
}

bool RouteFollower::passesGate() {
    const SPLocation& fix = state_.user.reported;
    // A reported position of exactly (0, 0) is taken as none at all.
    if (state_.trip.route.empty() || (fix.x == 0 && fix.y == 0)) return false;

    const int requests = gate_.requests();
    // With a filter count of 5, six requests are merely counted, and the seventh is the first to
    // be held against the reroute interval.
    const RerouteGate::Verdict verdict = gate_.request(state_.config, Clock::now());
    if (verdict == RerouteGate::Verdict::Counted) {
        hostServices().debugLog(formatString("reroute filter ++ : %d", requests));
    }
    if (verdict != RerouteGate::Verdict::Granted) return false;
    hostServices().debugLog("should reroute = true");
    return true;
}

void RouteFollower::replaceRoute() {
    Trip& trip = state_.trip;
    UserPosition& user = state_.user;
    if (trip.destinationNodeId == kNoId) return;

    const unsigned serial = trip.serial;
    // Kept to undo the move below if no route is found.
    const Point oldPlace = user.vertex->position();
    const int oldFloor = user.vertex->mapId;
    user.moveVertex(placeOf(user.reported, true), user.reported.floor);
    trip.specialStepKeep = 0;
    if (const MapViewRef view = state_.view) view->clearSearchResult();

    hostServices().setRerouteBannerVisible(true);
    hostServices().debugLog("real . reroute");
    // The calls above may have changed the trip, in which case no search is made. The banner goes
    // down again whatever the outcome.
    const bool found = trip.serial == serial && planner_.planAgain();
    hostServices().setRerouteBannerVisible(false);
    // The old place and destination mean nothing to another trip.
    if (trip.serial != serial) return;

    if (!found) {
        // The old route begins with the user's vertex, and must not be dragged off its way.
        user.moveVertex(oldPlace, oldFloor);
        user.spliceVertex();
    }
    const SPLocation end = trip.destinationNodeLocation();
    if (const MapViewRef view = state_.view; view && end.floor != kNoFloor) view->setDestPosition({end.x, end.y});
    if (found) hooks_.rerouteCallback();
}

}  // namespace LUM
