#pragma once

#include <optional>

#include "mapview/FloorSwitcher.h"

namespace LUM {

/// Points the camera at places on the shown floor. Every move is animated, and replaces the one under way.
class Framing {
public:
    Framing(GestureNode& camera, FloorSwitcher& floors) : camera_(camera), floors_(floors) {}

    /// 1 when the venue has no such floor.
    static float defaultZoomOf(int floorId);

    /// The present view, shifted so that a floor-plan position shows at a point of the window.
    ViewCoord viewOf(stage::Vec2 position, stage::Vec2 windowPoint = windowCentre()) const;
    static stage::Vec2 windowCentre() { return stage::director().getWindowSize().centre(); }

    /// A scale that is not positive keeps the camera's own.
    void moveTo(ViewCoord view, std::optional<float> scale = std::nullopt) const;
    /// North up and flat, and in an overview further out than the floor allows if need be.
    void moveToUpright(ViewCoord view, float scale) const;
    /// Lays the camera flat at once, then moves.
    void restore(const ViewCoord& view) const;

    void showDefaultLocation(const Data::Map& floor, std::optional<float> scale = std::nullopt) const;
    /// The user, the destination or the start of `previewStep`, whichever matters most on that floor.
    void showWhatMatters(const Data::Map& floor, const PathResult& previewStep) const;
    void resetZoom() const { moveTo(camera_.getCoord(), defaultZoomOf(floors_.shownId())); }

private:
    GestureNode& camera_;
    FloorSwitcher& floors_;
};

/// In floor-plan units. Nothing unless the route ends at a venue node.
std::optional<stage::Vec2> engineDestination();

}  // namespace LUM
