#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "mapview/FloorList.h"
#include "mapview/ShownFloor.h"
#include "mapview/camera/GestureNode.h"
#include "mapview/camera/MapState.h"
#include "stage/draw/LayerColor.h"

namespace LUM {

/// Six hexadecimal digits, with or without a "#" before them.
std::optional<stage::Color> parseColor(std::string_view text);

/// Puts one floor at a time under the camera.
class FloorSwitcher {
public:
    FloorSwitcher(GestureNode& camera, stage::LayerColor& background, FloorList& list);

    /// Never null. Hold it across calls into the engine or the host, which may switch the floor.
    std::shared_ptr<ShownFloor> shown() const { return shown_; }
    int shownId() const { return shown_->id(); }

    /// False when the floor is shown already, or while a cross-zoom runs: a request is then dropped, not queued.
    bool show(const Data::Map& floor, bool animate);

    /// The view and the floor of the moment before the last request.
    MapState& savedState() { return savedState_; }
    void saveState();
    /// The last saved state of a floor that is no static map: where to return to from one.
    const MapState& lastOrdinaryState() const { return lastOrdinaryState_; }

    /// Where the route's pin stands, in floor-plan units, on this floor and on those shown later.
    stage::Vec2 destination() const { return destination_; }
    void setDestination(stage::Vec2 position);

    const RefPtr<stage::Label>& debugLabel() const { return debugLabel_; }

    /// Moves the anchor of a tile map to `anchor`, the point under the window's centre, and leaves its picture alone.
    void setSafeAnchor(stage::Node& tileMap, stage::Vec2 anchor) const;

private:
    /// Returns the tile map that was shown, which is still under the camera.
    RefPtr<TileMap> build(const Data::Map& floor);
    void crossZoom(const RefPtr<TileMap>& old, bool goesDown);
    void anchorAtWindowCentre(stage::Node& tileMap) const;

    GestureNode& camera_;
    stage::LayerColor& background_;
    FloorList& list_;
    RefPtr<stage::Label> debugLabel_ = DebugDisplay::createDistanceLabel();
    std::shared_ptr<ShownFloor> shown_;
    MapState savedState_;
    MapState lastOrdinaryState_;
    stage::Vec2 destination_{0};
    bool animating_ = false;
};

}  // namespace LUM
