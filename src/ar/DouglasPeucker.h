#pragma once

#include <vector>

#include "stage/Geometry.h"

namespace LUM {

class DouglasPeucker {
public:
    /// The polyline without the points that bend it by `epsilon` or less. Its ends stay.
    static std::vector<stage::Vec2> douglasPeucker(const std::vector<stage::Vec2>& points, float epsilon);

    /// From the endless line through a and b, or from that point where the two coincide.
    static float perpendicularDistance(stage::Vec2 p, stage::Vec2 a, stage::Vec2 b);
};

}  // namespace LUM
