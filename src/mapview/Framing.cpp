/*
 * Works out where on a floor the camera should look and at what scale, and sends it there. Places
 * come in floor-plan units; `viewOf` turns them into a camera view, and `moveTo` applies it. The
 * conversion uses the plan of the floor on show, so a floor passed to `showDefaultLocation` or
 * `showWhatMatters` has to be shown first.
 */
#include "mapview/Framing.h"

#include <algorithm>

#include "base/Log.h"
#include "data/DataManager.h"
#include "navigation/CoreEngine.h"

namespace LUM {
namespace {

using stage::Vec2;

constexpr float kNavigationZoom = 0.9F;
constexpr float kNoCoordinate = -1;

Vec2 defaultLocationOf(const Data::Map& floor) {
    return {floor.getMapDefaultLocationX(), floor.getMapDefaultLocationY()};
}

std::optional<Vec2> destinationOn(const Data::Map& floor) {
    return coreEngine().getDestMapId() == floor.getId() ? engineDestination() : std::nullopt;
}

Vec2 focusOnUsersFloor(const Data::Map& floor) {
    const CoreEngine& engine = coreEngine();
    const std::optional<Vec2> destination = destinationOn(floor);
    if (destination && engine.isEnableOverViewMode() && engine.isPreviewModeEnabled()) return *destination;
    const Vertex& user = *engine.getCurrentLocationVertex();
    // Both coordinates must be positive, so (0, 35) falls back to the floor's default location.
    return user.x > 0 && user.y > 0 ? Vec2(user.x, user.y) : defaultLocationOf(floor);
}

Vec2 focusOnOtherFloor(const Data::Map& floor, const PathResult& previewStep) {
    // The destination comes first, then the start of the step while stepping through an overview,
    // then the default location.
    if (const std::optional<Vec2> destination = destinationOn(floor)) return *destination;
    const bool isStepping = coreEngine().isEnableOverViewMode() && !coreEngine().isPreviewModeEnabled();
    const Vertex* start = isStepping && !previewStep.empty() ? previewStep.nodes.front().current : nullptr;
    return start ? Vec2(start->x, start->y) : defaultLocationOf(floor);
}

}  // namespace

std::optional<Vec2> engineDestination() {
    const Vec2 position(coreEngine().getCurrentDestX(), coreEngine().getCurrentDestY());
    return position.x == kNoCoordinate || position.y == kNoCoordinate ? std::nullopt : std::optional(position);
}

float Framing::defaultZoomOf(int floorId) {
    const Data::Map* floor = venueData().findMap(floorId);
    return floor ? static_cast<float>(floor->getMapZoomDefault()) : 1;
}

ViewCoord Framing::viewOf(Vec2 position, Vec2 windowPoint) const {
    ViewCoord view = camera_.getCoord();
    view.setCoordToScreenPosition(floors_.shown()->plan().toNode(position), windowPoint,
                                  camera_.getContainerNode()->getContentSize());
    return view;
}

void Framing::moveTo(ViewCoord view, std::optional<float> scale) const {
    // An empty optional compares less than 0, so it fails this test and keeps the view's own
    // scale, as 0 or a negative value does.
    if (scale > 0) view.scale = *scale;
    camera_.setCoord(view, /*animated=*/true, /*stopActions=*/true);
}

void Framing::moveToUpright(ViewCoord view, float scale) const {
    view.rotation = view.tilt = 0;
    // Set before the move, so that the limit is in place when it starts. A camera minimum of 0.5
    // and a scale of 0.3 give 0.3, while a scale of 0.8 leaves 0.5.
    camera_.setOverViewMinScale(std::min(camera_.getMinScale(), scale));
    moveTo(view, scale);
    camera_.setTiltEnabled(false);
}

void Framing::restore(const ViewCoord& view) const {
    camera_.setTiltEnabled(false);
    moveTo(view);
}

void Framing::showDefaultLocation(const Data::Map& floor, std::optional<float> scale) const {
    moveTo(viewOf(defaultLocationOf(floor)), scale);
}

void Framing::showWhatMatters(const Data::Map& floor, const PathResult& previewStep) const {
    logDebug("setMapDefaultZoomAndXY start");
    const bool hasUser = coreEngine().getCurrentLocation().floor == floor.getId();
    // The fixed zoom of 0.9 applies only while navigating on the user's own floor; otherwise the
    // floor's default zoom does.
    const bool isGuiding = hasUser && coreEngine().getMapMode() == EngineMapMode::Navigation;
    moveTo(viewOf(hasUser ? focusOnUsersFloor(floor) : focusOnOtherFloor(floor, previewStep)),
           isGuiding ? kNavigationZoom : static_cast<float>(floor.getMapZoomDefault()));
}

}  // namespace LUM
