/*
 * Builds the node tree of one floor and passes each change of the camera's view on to it. The tile
 * map is the parent of everything else, so its content size serves the other layers as the floor's
 * size. The debug display and the points of interest can be rebuilt later without touching the
 * rest.
 */
#include "mapview/ShownFloor.h"

#include <utility>

#include "data/DataManager.h"
#include "navigation/CoreEngine.h"

namespace LUM {
namespace {

constexpr int kPoiLayerZ = 40;
constexpr int kUserMarkerZ = 50;
constexpr float kUserMarkerScale = 2;

}  // namespace

ShownFloor::ShownFloor(Data::Map floor, const TileLayout& layout, const RefPtr<stage::Label>& debugLabel)
    : record(std::move(floor)), tileMap(TileMap::create(layout)), routeNode(ResultPathNode::create()) {
    if (coreEngine().getCurrentNavitaionStep() == NavigationStep::Arrived) routeNode->hideSearchPath();
    tileMap->addChild(routeNode);
    addDebugDisplay(debugLabel);

    // `id()` reads `record` and the size comes from `tileMap`, so both have to be set before any
    // layer is made.
    markerLayer = MarkerLayer::create(venueData().markers(), id(), tileMap->getContentSize());
    tileMap->addChild(markerLayer);
    addPointsOfInterest();

    userMarker = CurrentLocationNode::create();
    userMarker->setScale(kUserMarkerScale);
    userMarker->setColor(stage::color::kBlue);
    userMarker->setVisible(false);  // It has no place yet.
    tileMap->addChild(userMarker, kUserMarkerZ);
}

void ShownFloor::addDebugDisplay(const RefPtr<stage::Label>& debugLabel) {
    // The old display goes first, or two would lie on the floor. On the constructor's call the
    // field is still null.
    tileMap->removeChild(debugDisplay);
    debugDisplay = DebugDisplay::create(id(), plan(), debugLabel);
    tileMap->addChild(debugDisplay);
}

void ShownFloor::addPointsOfInterest() {
    tileMap->removeChild(poiLayer);
    poiLayer = POILayer::createWithPOIs(venueData().pois(), venueData().promotions(), id(), tileMap->getContentSize());
    // The explicit 40 keeps a rebuilt layer below the user's marker at 50, although it is added
    // later.
    tileMap->addChild(poiLayer, kPoiLayerZ);
}

// The marker and POI layers take the whole pose, while the user's marker needs only the scale. The
// route is passed in each time, as nothing here stores it.
void ShownFloor::followView(const ViewCoord& view, const PathResult& route) const {
    const ViewPose pose{view.scale, view.rotation, view.tilt};
    routeNode->applyView(route, id(), view.scale, view.rotation, view.tilt);
    markerLayer->followView(pose);
    userMarker->applyView(view.scale);
    poiLayer->followView(pose);
}

}  // namespace LUM
