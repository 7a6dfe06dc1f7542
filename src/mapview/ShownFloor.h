#pragma once

#include "data/records/Map.h"
#include "mapview/FloorPlan.h"
#include "mapview/camera/ViewCoord.h"
#include "mapview/debug/DebugDisplay.h"
#include "mapview/places/MarkerLayer.h"
#include "mapview/places/POILayer.h"
#include "mapview/route/CurrentLocationNode.h"
#include "mapview/route/ResultPathNode.h"
#include "mapview/tiles/TileLayout.h"
#include "mapview/tiles/TileMap.h"

namespace LUM {

/// A floor's tile map and all that lies on it. Each switch of floor builds a new one, and no node of it is ever null.
struct ShownFloor {
    ShownFloor(Data::Map floor, const TileLayout& layout, const RefPtr<stage::Label>& debugLabel);

    int id() const { return record.getId(); }
    FloorPlan plan() const { return FloorPlan(tileMap->getContentSize().height); }

    /// Each replaces the layer that is there.
    void addDebugDisplay(const RefPtr<stage::Label>& debugLabel);
    void addPointsOfInterest();

    /// Keeps what lies on the floor upright and at its size, and draws the route.
    void followView(const ViewCoord& view, const PathResult& route) const;

    Data::Map record;
    RefPtr<TileMap> tileMap;
    RefPtr<ResultPathNode> routeNode;
    RefPtr<DebugDisplay> debugDisplay;
    RefPtr<MarkerLayer> markerLayer;
    RefPtr<POILayer> poiLayer;
    RefPtr<CurrentLocationNode> userMarker;
};

}  // namespace LUM
