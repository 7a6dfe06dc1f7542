/*
 * Reads the engine's state on each `update` and applies it to the shown floor, the camera and the
 * controls, in an order that matters. Leaving a static map and moving the camera can both switch
 * the floor, so the marker and the route are handled afterwards, on the floor that remains.
 * `takeOverRoute` stores the route in `drawnRoute_` before `followView` passes it on. The steps
 * fetch the shown floor anew, because an earlier one may have replaced it.
 */
#include "mapview/Follower.h"

#include <cmath>
#include <utility>

#include <glm/trigonometric.hpp>

#include "base/Log.h"
#include "navigation/CoreEngine.h"

namespace LUM {
namespace {

using stage::Vec2;

constexpr float kFullTurn = 360;
constexpr float kQuarterTurn = 90;

bool isNavigating() {
    return coreEngine().getMapMode() == EngineMapMode::Navigation;
}

}  // namespace

float headingUpRotation(const Vertex& from, const Vertex& to) {
    const float degrees = glm::degrees(std::atan2(to.y - from.y, to.x - from.x));
    // The y axis runs down the plan, so a step up the plan has -90 degrees and gives 720 mod 360 =
    // 0, and a step to the right gives 630 mod 360 = 270. The two added turns keep the result from
    // 0 to below 360. Equal points have no direction and would give 270, so callers should skip
    // them.
    return std::fmod(2 * kFullTurn - kQuarterTurn - degrees, kFullTurn);
}

void Follower::update() {
    leaveStaticMap();
    moveCamera();
    placeUserMarker();
    takeOverRoute();
    followView();
    parts_.floors.shown()->debugDisplay->refresh();
    refreshControls();
}

void Follower::refreshControls() const {
    const bool isOnTrip = isNavigating() || coreEngine().isEnableOverViewMode();
    parts_.floorList.setVisible(isOnTrip || !parts_.floors.shown()->record.isStaticMap());
    parts_.locateMe.setVisible(true);
    parts_.locateMe.refresh();
    if (isOnTrip && coreEngine().isSharingModeEnabled()) parts_.floors.shown()->poiLayer->deselectAllPOI();
    parts_.bottom.refresh();
}

/// A static map stays only while a route leads over it.
void Follower::leaveStaticMap() {
    if (isNavigating() || coreEngine().isEnableOverViewMode() || !parts_.floors.shown()->record.isStaticMap()) return;
    // Passes a copy, because the reference leads to a member that `saveState` can overwrite when a
    // floor is requested.
    parts_.restore(MapState(parts_.floors.lastOrdinaryState()));
}

void Follower::moveCamera() {
    const CoreEngine& engine = coreEngine();
    ViewCoord view = parts_.camera->getCoord();
    const EngineMapMode mode = engine.getMapMode();
    const bool glides = mode == EngineMapMode::FollowMe ? followUser(view)
                        : isNavigating()                ? followRoute(view)
                                                        : browse(view);
    // The compass replaces the rotation that the mode chose above, except in navigation with
    // recenter mode on. A reading of 90 gives 630 mod 360 = 270.
    if (engine.isEnableCompass() && !(isNavigating() && engine.isRecenterModeEnabled())) {
        view.rotation = std::fmod(2 * kFullTurn - engine.getCompassData(), kFullTurn);
    }
    parts_.compass.showRotation(view.rotation);
    parts_.camera->setCoord(view, glides, /*stopActions=*/false);
    parts_.camera->setTiltEnabled(false);
}

bool Follower::followUser(ViewCoord& view) {
    parts_.compass.setVisible(coreEngine().isEnableCompass());
    // During a gesture the location stays as it is, so that following does not pull against the
    // user.
    if (parts_.camera->isGesturing()) return false;
    showUsersFloor();

    const Vec2 user = parts_.floors.shown()->userMarker->getPosition();
    if (user != Vec2(0)) {
        centreOn(view, user);
        view.rotation = 0;
        return true;
    }
    logDebug("1. coord x: %f, y: %f", view.location.x, view.location.y);
    // Without a location there is nothing to follow, so the engine is put into browsing, which
    // later updates then act on.
    if (!CoreEngine::hasCurrentLocation()) coreEngine().setMapMode(EngineMapMode::Browse);
    if (view.location == Vec2(0)) centreOn(view, {0, 0});  // That stands for the floor's default location.
    logDebug("2. coord x: %f, y: %f", view.location.x, view.location.y);
    return false;
}

bool Follower::followRoute(ViewCoord& view) {
    const CoreEngine& engine = coreEngine();
    parts_.compass.setVisible(true);
    if (engine.isRecenterModeEnabled() || parts_.camera->isGesturing()) return false;
    showUsersFloor();
    centreOn(view, parts_.floors.shown()->userMarker->getPosition());

    // The first step can have no length, and so no direction, where the user stands on a node.
    for (const PathNode& node : engine.getPathResult().nodes) {
        // Gives up where the route ends or changes floor, which leaves the rotation as it was.
        // Otherwise the first step that has a length decides.
        if (!node.current || !node.next || node.current->mapId != node.next->mapId) break;
        if (node.current->isSameLocation(*node.next)) continue;
        view.rotation = headingUpRotation(*node.current, *node.next);
        break;
    }
    return true;
}

bool Follower::browse(ViewCoord& view) {
    // Reading the request also clears it, so one request resets the tilt once.
    if (std::exchange(tiltResetRequested_, false)) {
        view.tilt = 0;
        parts_.framing.moveTo(view);
    }
    return false;
}

void Follower::centreOn(ViewCoord& view, Vec2 point) const {
    view.setCoordToScreenPosition(point, Framing::windowCentre(), parts_.camera->getContainerNode()->getContentSize());
}

/// With the marker in place, so that the camera goes to where the user is now and not to where they were.
void Follower::showUsersFloor() {
    const int floorId = coreEngine().getCurrentLocation().floor;
    if (floorId != parts_.floors.shownId()) parts_.showFloorById(floorId, false);
    placeUserMarker();
}

void Follower::placeUserMarker() const {
    const CoreEngine& engine = coreEngine();
    const auto floor = parts_.floors.shown();
    const SPLocation location = engine.getCurrentLocation();
    // A location of (0, 0) counts as unknown and hides the marker, while (0, 5) on this floor
    // still shows it.
    const bool isHere = (location.x != 0 || location.y != 0) && location.floor == floor->id();
    CurrentLocationNode& marker = *floor->userMarker;
    marker.setVisible(isHere);
    // Converts from pixels to points: a region of 30 at a scale factor of 2 gives a radius of 15.
    marker.setRegionRadius(static_cast<float>(engine.getAccuracyRegion() / stage::director().getContentScaleFactor()));
    if (!isHere) return;
    marker.setPosition(floor->plan().toNode(engine.getCurrentLocationVertex()->position()));
    marker.setCompassDirection(engine.getCompassData());
}

void Follower::takeOverRoute() {
    const PathResult& route = coreEngine().getPathResult();
    ResultPathNode& routeNode = *parts_.floors.shown()->routeNode;
    if (route.empty()) {
        clearRoute();
        routeNode.setVisible(false);
        routeNode.showSearchPath();
    } else if (route != drawnRoute_ && coreEngine().isShowCurrentPathResult()) {
        // A route that has only grown shorter keeps its arrows where they are.
        const bool isSameTrip =
            route.startVertex == drawnRoute_.startVertex && route.endVertex == drawnRoute_.endVertex;
        if (!isSameTrip) routeNode.clearSearhResult();
        if (!isSameTrip && coreEngine().getCurrentNavitaionStep() != NavigationStep::Arrived)
            routeNode.showSearchPath();
        routeNode.setVisible(true);
        routeNode.setCurrentMapId(parts_.floors.shownId());
        // From here on an unchanged route skips this branch, and `followView` hands this copy to
        // the floor.
        drawnRoute_ = route;
    }
}

void Follower::clearRoute() {
    drawnRoute_ = PathResult::NONE;  // Or the next frame would draw it again.
    parts_.floors.shown()->routeNode->clearSearhResult();
}

}  // namespace LUM
