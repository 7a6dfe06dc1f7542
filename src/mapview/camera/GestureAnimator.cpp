#include "mapview/camera/GestureAnimator.h"

#include "mapview/camera/Angles.h"
#include "mapview/camera/GestureNode.h"

namespace LUM {

void GestureAnimator::startWithTarget(stage::Node& target) {
    Action::startWithTarget(target);
    start_ = static_cast<GestureNode&>(target).getCoord();
    difference_ = destination_ - start_;
    difference_.rotation = shortWayRound(difference_.rotation);
    start_.rotation = withoutWholeTurns(start_.rotation);
}

void GestureAnimator::update(float progress) {
    ViewCoord coord = start_ + difference_ * progress;
    // Zoom ranges include their ends, so the last step may not miss the scale by a rounding error.
    if (progress == 1) coord.scale = destination_.scale;
    static_cast<GestureNode&>(target()).setCoord(coord, false, false);
}

}  // namespace LUM
