#pragma once

#include <glm/mat4x4.hpp>

#include "stage/Geometry.h"

namespace LUM {

/// All that the camera shows, known to its users as `GestureNode::Coord`. A point m of a floor of size S is drawn at
///
///     pivot + scale * turnClockwise(location + m - S, rotation)
struct ViewCoord {
    /// With the pivot in the middle of the window.
    ViewCoord();

    stage::Vec2 pivot;        ///< The window point about which the floor scales and turns.
    stage::Vec2 location{0};  ///< Points, neither scaled nor turned.
    float rotation = 0;       ///< Degrees, clockwise.
    float scale = 1;
    float tilt = 0;  ///< Degrees about the window's horizontal axis; a negative angle leans the top away.
    float extra1 = 0;
    float extra2 = 0;

    // Field by field. The rotation keeps its sign and loses its whole turns.

    ViewCoord& operator+=(const ViewCoord& other);
    ViewCoord& operator-=(const ViewCoord& other);
    ViewCoord& operator*=(float factor);
    ViewCoord operator+(const ViewCoord& other) const { return ViewCoord(*this) += other; }
    ViewCoord operator-(const ViewCoord& other) const { return ViewCoord(*this) -= other; }
    ViewCoord operator*(float factor) const { return ViewCoord(*this) *= factor; }
    bool operator==(const ViewCoord& other) const;
    bool operator!=(const ViewCoord& other) const { return !(*this == other); }

    /// Shows `mapPoint`, of a floor of `size` points, at `screenPoint`, and puts the pivot there. The point (0, 0)
    /// stands for the default location of the floor that the map scene shows.
    void setCoordToScreenPosition(stage::Vec2 mapPoint, stage::Vec2 screenPoint, stage::Size size);
    /// Moves the pivot and leaves the picture where it is.
    void updatePivotToLocation(stage::Vec2 newPivot);
    /// Does nothing: the camera keeps the boundary.
    void updateBoundary(const glm::mat4& /*transform*/, stage::Size /*size*/) {}

    /// Where `mapPoint`, of a floor of `size` points, is drawn while the view is flat.
    stage::Vec2 toScreen(stage::Vec2 mapPoint, stage::Size size) const;

    /// This coordinate, with `fallback`'s value for each field that is not finite or lies absurdly far out.
    ViewCoord finiteOr(const ViewCoord& fallback) const;
};

}  // namespace LUM
