#include "mapview/camera/Boundary.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "mapview/camera/Angles.h"

namespace LUM {
namespace {

using stage::Vec2;

constexpr float kMarginShare = 0.1F;
/// Rounding errors are not chased, or the picture would never come to rest.
constexpr float kTolerancePoints = 0.02F;

/// Half the sides of the upright box round the floor, in window points.
Vec2 halfExtent(const ViewCoord& coord, stage::Size floor) {
    const Vec2 corner = floor.centre() * coord.scale;
    return glm::max(glm::abs(turnClockwise(corner, coord.rotation)),
                    glm::abs(turnClockwise({corner.x, -corner.y}, coord.rotation)));
}

}  // namespace

void keepInView(ViewCoord& coord, stage::Size floor, stage::Size view) {
    // How far the floor's centre is from the view's, and how far it may be.
    const Vec2 offset = coord.toScreen(floor.centre(), floor) - view.centre();
    const Vec2 play = halfExtent(coord, floor) + view.toVec2() * kMarginShare - view.centre();

    for (const int axis : {0, 1}) {
        const float limit = std::max(play[axis], 0.0F);
        const float excess = offset[axis] - std::clamp(offset[axis], -limit, limit);
        if (std::abs(excess) > kTolerancePoints) coord.pivot[axis] -= excess;
    }

    // A centred floor zooms about its middle.
    Vec2 pivot = coord.pivot;
    for (const int axis : {0, 1}) {
        if (play[axis] < 0) pivot[axis] = view.centre()[axis];
    }
    coord.updatePivotToLocation(pivot);
}

}  // namespace LUM
