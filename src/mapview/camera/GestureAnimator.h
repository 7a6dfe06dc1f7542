#pragma once

#include "mapview/camera/ViewCoord.h"
#include "stage/time/Action.h"

namespace LUM {

/// Takes the `GestureNode` on which it runs to a coordinate at an even pace, turning the short way round.
class GestureAnimator : public stage::Action {
public:
    GestureAnimator(float seconds, const ViewCoord& destination) : Action(seconds), destination_(destination) {}

    void startWithTarget(stage::Node& target) override;
    void update(float progress) override;

private:
    ViewCoord destination_;
    ViewCoord start_;
    ViewCoord difference_;
};

}  // namespace LUM
