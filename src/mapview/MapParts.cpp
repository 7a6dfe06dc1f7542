/*
 * Stacks the scene's layers and passes floor changes on to the switcher and the preview bar.
 * Aiming the camera is a separate step, left to frameFloor() and restore().
 */
#include "mapview/MapParts.h"

#include "data/DataManager.h"
#include "navigation/CoreEngine.h"

namespace LUM {

MapParts::MapParts(stage::Node& scene, stage::Callback onFloorPressed)
    : floorList(*controlLayer, std::move(onFloorPressed)) {
    scene.addChild(background);
    scene.addChild(camera);
    scene.addChild(controlLayer);
    controlLayer->addChild(floors.debugLabel());
}

void MapParts::showFloorById(int floorId, bool animate) {
    if (const Data::Map* floor = venueData().findMap(floorId)) showFloor(*floor, animate);
}

void MapParts::showFloor(const Data::Map& floor, bool animate) {
    // The preview bar moves only when show() returns true, since it takes its step from shownId().
    if (floors.show(floor, animate)) showFloorsStepInPreview();
}

void MapParts::showFloorsStepInPreview() const {
    // Overview on with preview mode off is the paging state: beginPreview() clears that flag and
    // resetPreview() sets it.
    const bool isStepping = coreEngine().isEnableOverViewMode() && !coreEngine().isPreviewModeEnabled();
    if (isStepping) bottom.previewBar->setCurrentStateByMapId(floors.shownId());
}

void MapParts::frameFloor(int index) const {
    if (const Data::Map* floor = floorList.at(index)) {
        framing.showWhatMatters(*floor, bottom.previewBar->getCurrentStepPathResult());
    }
}

void MapParts::setFloorControlsVisible(bool visible) const {
    floorList.setVisible(visible);
    locateMe.setVisible(visible);
}

void MapParts::restore(const MapState& state) {
    floors.savedState() = state;
    framing.restore(state.getMapCoord());
    showFloorById(state.getMapId(), false);
    // Comes last because shown() gives the POI layer of the floor that is up at this moment.
    floors.shown()->poiLayer->forceSelectPOI(state.getSelectedPOIIdentity());
}

}  // namespace LUM
