#pragma once

#include "mapview/camera/ViewCoord.h"

namespace LUM {

/// Lets a gesture run on after the fingers have lifted. It averages the steps of the gesture, then spends them.
class Inertia {
public:
    void notePan(stage::Vec2 step) { pan_ = (pan_ + step) / 2.0F; }
    void noteZoomAndTurn(float scaleStep, float degrees) {
        zoom_ = (zoom_ + scaleStep) / 2;
        turn_ = (turn_ + degrees) / 2;
    }
    void stop() { *this = {}; }

    /// Slows down for a frame of `seconds`, and moves `coord` by one step. The scale is left for the caller to limit.
    void spend(ViewCoord& coord, float seconds);

private:
    stage::Vec2 pan_{0};
    float zoom_ = 0;
    float turn_ = 0;
};

}  // namespace LUM
