#include "mapview/Overview.h"

#include "base/Log.h"
#include "mapview/MapHost.h"
#include "mapview/OverviewFit.h"
#include "navigation/Analytics.h"
#include "navigation/CoreEngine.h"
#include "navigation/Texts.h"

namespace LUM {

void Overview::show(const Room& room, stage::Vec2 destination, const Options& options) {
    CoreEngine& engine = coreEngine();
    const PathResult route = engine.getPathResult();
    if (route.empty()) return;

    room_ = room;
    parts_.floors.setDestination(engineDestination().value_or(destination));
    parts_.floors.shown()->poiLayer->deselectAllPOI();
    // The floor of the user's vertex, where a route from the user starts. The last fix may lie elsewhere: while an
    // overview is open the vertex stays put.
    if (options.followUserFloor) parts_.showFloorById(engine.getCurrentLocationVertex()->getMapId(), false);

    ResultPathNode& routeNode = *parts_.floors.shown()->routeNode;
    routeNode.setResult(route);
    routeNode.setCurrentMapId(parts_.floors.shownId());
    routeNode.hideCallOut();

    if (options.enterOverview) engine.setMapMode(EngineMapMode::Browse);
    engine.setEnableOverViewMode(options.enterOverview);
    if (options.enterOverview) parts_.rebuildFloorList(true);
    if (!fit(route, options.focusVertexId)) return;

    parts_.setFloorControlsVisible(false);
    const FloorMenu* menu = options.enterOverview ? parts_.floorList.menu() : nullptr;
    if (const std::optional<int> lastFloor = menu ? menu->getRouteEndFloorId() : std::nullopt) {
        const int fittedFloor = parts_.floors.shownId();
        parts_.showFloorById(*lastFloor, true);
        // Or the camera would frame where the route runs on a floor that is no longer shown.
        if (parts_.floors.shownId() != fittedFloor) fit(route, options.focusVertexId);
    }
}

/// False when the route does not come to the shown floor, which is then shown as small as it can be.
bool Overview::fit(const PathResult& route, int focusVertexId) {
    const GestureNode& camera = *parts_.camera;
    const auto box = boxAroundRoute(route, parts_.floors.shownId(), focusVertexId, parts_.floors.destination());
    if (!box) {
        parts_.framing.moveToUpright(camera.getCoord(), camera.getMinScale());
        return false;
    }
    const float scale = scaleToFit(*box, room_.size, stage::director().getContentScaleFactor(), camera.getMaxScale());
    parts_.framing.moveToUpright(parts_.framing.viewOf(box->centre, room_.centre), scale);
    return true;
}

void Overview::hide() {
    coreEngine().setEnableOverViewMode(false);
    coreEngine().setPreviewModeEnabled(false);
    parts_.rebuildFloorList(false);
    parts_.bottom.setPreviewAndGoEnabled(true);
}

void Overview::beginPreview() {
    logDebug("previewButtonPressed");
    if (!coreEngine().isEnableOverViewMode()) return;
    BottomPreviewMenu& bar = *parts_.bottom.previewBar;
    bar.resetFromCurrentState();
    showStepOn(bar.getCurrentStepMapId());
    coreEngine().setPreviewModeEnabled(false);
    mapHost().setOverViewTitle(hostText("QELMAP_OVERVIEW_PATH_TITLE"));
    analytics().logEvent("Wayrex > Preview", coreEngine().tripParametersWithLift());
}

void Overview::stepPreview(bool forward) {
    if (!coreEngine().isEnableOverViewMode()) return;
    if (coreEngine().getMapMode() == EngineMapMode::FollowMe) coreEngine().setMapMode(EngineMapMode::Browse);
    BottomPreviewMenu& bar = *parts_.bottom.previewBar;
    forward ? bar.showNextStep() : bar.showPreviousStep();
    showStepOn(bar.getCurrentStepMapId());
}

void Overview::resetPreview() {
    logDebug("resetBottomPreviewMenu start");
    if (coreEngine().isEnableOverViewMode()) {
        coreEngine().setPreviewModeEnabled(true);
        parts_.rebuildFloorList(true);
        BottomPreviewMenu& bar = *parts_.bottom.previewBar;
        bar.resetFromCurrentState();
        bar.setState(BottomPreviewMenu::State::Overview);
        showFloorOfStep(bar.getLastStepMapId());
        frameShownFloor();
        if (const std::optional<stage::Vec2> destination = engineDestination()) {
            parts_.floors.shown()->routeNode->clearSearhResult();
            parts_.floors.setDestination(*destination);
        }
    }
    logDebug("resetBottomPreviewMenu end");
}

void Overview::showStepOn(int floorId) {
    if (showFloorOfStep(floorId)) frameShownFloor();
}

/// The bar's step stays as it is: following the floor would take it to the route's last stay there.
bool Overview::showFloorOfStep(int floorId) {
    const Data::Map* floor = venueData().findMap(floorId);
    if (floor) parts_.floors.show(*floor, false);
    return floor;
}

void Overview::frameShownFloor() const {
    parts_.framing.showWhatMatters(parts_.floors.shown()->record, parts_.bottom.previewBar->getCurrentStepPathResult());
}

}  // namespace LUM
