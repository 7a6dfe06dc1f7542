#pragma once

#include "mapview/camera/Angles.h"
#include "stage/Director.h"

namespace LUM {

/// What the legacy view shows. A point m of a floor of size S is drawn at
///
///     offset + scale * turnClockwise(position + m - S / 2, rotation)
struct MapCoord {
    stage::Vec2 offset = stage::director().getWindowSize().centre();  ///< The pivot, in the window.
    stage::Vec2 position{0};
    float rotation = 0;  ///< Degrees, clockwise.
    float scale = 1;

    /// Moves the pivot and leaves the picture where it is.
    void pivotOn(stage::Vec2 windowPoint) {
        position += turnClockwise(offset - windowPoint, -rotation) / scale;
        offset = windowPoint;
    }

    /// Shows `floorPoint` at `windowPoint`, with the pivot in the middle of the floor.
    void show(stage::Vec2 floorPoint, stage::Size floorSize, stage::Vec2 windowPoint) {
        position = {0, 0};
        offset = windowPoint - turnClockwise(floorPoint - floorSize.centre(), rotation) * scale;
    }

    /// `show` and then `pivotOn`, but free of rounding: a user who stands still gives the same numbers in every frame.
    void pin(stage::Vec2 floorPoint, stage::Size floorSize, stage::Vec2 windowPoint) {
        position = floorSize.centre() - floorPoint;
        offset = windowPoint;
    }
};

}  // namespace LUM
