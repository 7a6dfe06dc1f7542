/*
 * Turns touch events into mode changes, POI presses and floor switches. began() counts fingers and
 * notes the press time, moved() gives up following once the finger has gone far enough, and
 * ended() finishes the tap, drag or long press. The finger count spans events, so fingers that
 * land one after another still count as a pinch.
 */
#include "mapview/MapTouches.h"

#include "base/Containers.h"
#include "navigation/CoreEngine.h"

namespace LUM {
namespace {

constexpr float kDragPoints = 20;
constexpr double kDebugPressSeconds = 0.5;
constexpr float kDebugPressPoints = 60;

bool leavesUser(const stage::Touch& touch) {
    return touch.travel() >= coreEngine().getConfig().navigationRecenterDelta;
}

}  // namespace

void MapTouches::began(const stage::Touches& touches) {
    // A finger that lands alone restarts the clock, even when others are already down.
    pressedAtSeconds_ = touches.size() == 1 ? std::optional(stage::director().getTotalSeconds()) : std::nullopt;
    fingersDown_ += touches.size();
    const RefPtr<POILayer> places = parts_.floors.shown()->poiLayer;
    // A pinch must not end as a tap, nor a resting pair of fingers drop a pin.
    if (fingersDown_ == 1) {
        places->onTouch(touches.front());
    } else {
        places->cancelPress();
    }
}

void MapTouches::moved(const stage::Touch& touch) {
    CoreEngine& engine = coreEngine();
    if ((engine.getMapMode() == EngineMapMode::FollowMe || engine.isEnableOverViewMode()) && leavesUser(touch)) {
        engine.setMapMode(EngineMapMode::Browse);
        engine.setEnableCompass(false);
    }
    // Reads the mode again, so a drag that has just ended follow me can show the compass in this
    // same event.
    if (engine.getMapMode() == EngineMapMode::Browse && parts_.camera->getCoord().rotation != 0) {
        parts_.compass.setVisible(true);
    }
    parts_.floors.shown()->poiLayer->onTouchMoved(touch);
}

void MapTouches::ended(const stage::Touches& touches) {
    // Capped because the count is unsigned: with 1 finger down and 2 ending it drops to 0 instead
    // of wrapping round.
    fingersDown_ -= std::min(fingersDown_, touches.size());
    // The app is going to the background, or the scene is being replaced: the user has not tapped anything.
    if (stage::director().isPaused() || !parts_.camera->isRunning()) {
        parts_.floors.shown()->poiLayer->cancelPress();
        return;
    }
    const stage::Touch& touch = touches.front();
    if (coreEngine().getMapMode() == EngineMapMode::Navigation && leavesUser(touch))
        coreEngine().setRecenterModeEnabled(true);
    // A drag brings back the controls that the overview hides; on a static map they stay as they
    // are.
    if (!parts_.floors.shown()->record.isStaticMap() && touch.travel() > kDragPoints) {
        parts_.setFloorControlsVisible(true);
    }
    parts_.floors.shown()->poiLayer->onTouchEnd(touch);
    if (touches.size() == 1) moveDebugDot(touch);
    if (coreEngine().isEnableOverViewMode()) tapFloorSwitch(touch);
}

void MapTouches::moveDebugDot(const stage::Touch& touch) const {
    if (!pressedAtSeconds_ || stage::director().getTotalSeconds() - *pressedAtSeconds_ <= kDebugPressSeconds) return;
    if (touch.travel() >= kDebugPressPoints) return;
    const auto floor = parts_.floors.shown();
    floor->debugDisplay->moveWhiteDot(floor->tileMap->convertToNodeSpace(touch.location));
}

void MapTouches::tapFloorSwitch(const stage::Touch& touch) {
    // The finger must go down and come up on the same marker, so a drag that only ends there is no
    // tap.
    const auto isHit = [&](const RefPtr<stage::Node>& marker) {
        return marker->containsWindowPoint(touch.start) && marker->containsWindowPoint(touch.location);
    };
    const auto* marker = findFirst(parts_.floors.shown()->routeNode->getFloorSwitchingIndicatorNodes(), isHit);
    if (!marker) return;

    const int vertexId = (*marker)->getTag();
    const auto hasVertex = [vertexId](const PathNode& node) { return node.current && node.current->id == vertexId; };
    if (const PathNode* node = findFirst(coreEngine().getPathResult().nodes, hasVertex)) {
        parts_.showFloorById(node->current->mapId, true);
    }
    // followUserFloor is false so that the floor just shown is kept and the route is fitted to it.
    overview_.showAgain({/*followUserFloor=*/false, /*enterOverview=*/true, vertexId});
}

}  // namespace LUM
