#pragma once

#include "mapview/BottomControls.h"
#include "mapview/CompassControl.h"
#include "mapview/FloorSwitcher.h"
#include "mapview/Framing.h"
#include "mapview/LocateMeControl.h"

namespace LUM {

/// What the map scene is made of, back to front:
///
///     background
///     camera            the shown floor lies in its container
///     control layer     locate-me, floor menu, debug label, compass, bottom bars
struct MapParts {
    MapParts(stage::Node& scene, stage::Callback onFloorPressed);

    /// An id that no floor has changes nothing.
    void showFloorById(int floorId, bool animate);
    void showFloor(const Data::Map& floor, bool animate);
    /// While the preview pages through the route, takes it to the step on the shown floor.
    void showFloorsStepInPreview() const;
    /// For an index into the floor list; one outside it changes nothing.
    void frameFloor(int index) const;
    void rebuildFloorList(bool routeFloorsOnly) { floorList.rebuild(routeFloorsOnly, floors.shownId()); }
    void setFloorControlsVisible(bool visible) const;
    void restore(const MapState& state);

    RefPtr<stage::LayerColor> background = stage::LayerColor::create(stage::color::kWhite);
    RefPtr<GestureNode> camera = GestureNode::create();
    RefPtr<stage::Layer> controlLayer = stage::Layer::create();

    LocateMeControl locateMe{*controlLayer};
    CompassControl compass{*controlLayer, *camera};
    BottomControls bottom{locateMe};
    FloorList floorList;
    FloorSwitcher floors{*camera, *background, floorList};
    Framing framing{*camera, floors};
};

}  // namespace LUM
