#pragma once

#include "route/Point.h"
#include "stage/Director.h"
#include "stage/Geometry.h"

namespace LUM {

/// Converts between the two spaces of a floor:
///
///   floor plan: pixels of the floor image        node: points
///   (0, 0) +-------> x                           height ^
///          |                                            |
///        y v                                     (0, 0) +------->
class FloorPlan {
public:
    explicit FloorPlan(float heightPoints, float unitsPerPoint = stage::director().getContentScaleFactor())
        : heightPoints_(heightPoints), unitsPerPoint_(unitsPerPoint) {}

    stage::Vec2 toNode(stage::Vec2 position) const {
        return {position.x / unitsPerPoint_, heightPoints_ - position.y / unitsPerPoint_};
    }
    stage::Vec2 toNode(const Point& position) const { return toNode(stage::Vec2(position.x, position.y)); }

    stage::Vec2 toPlan(stage::Vec2 point) const {
        return {point.x * unitsPerPoint_, (heightPoints_ - point.y) * unitsPerPoint_};
    }

private:
    float heightPoints_;
    float unitsPerPoint_;
};

}  // namespace LUM
