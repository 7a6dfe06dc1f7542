#pragma once

#include "stage/input/Touch.h"

namespace LUM {

/// What the fingers are doing. `ZOOM` and `ROTATE` are bits that only occur together.
enum class GestureState : int {
    NONE = 0,
    PAN = 2,
    ZOOM = 4,
    ROTATE = 8,
    ZOOM_AND_ROTATE = ZOOM | ROTATE,
    TILT = 16,
    TAP = 32,
    POSSIBLE = 64,  ///< Fingers are down, and have not yet moved far enough to tell.
};

/// The gesture that the fingers, of which there is at least one, have begun; or `POSSIBLE`.
GestureState recogniseGesture(const stage::Touches& fingers, bool mayTilt);

/// What two fingers did in their latest move.
struct Pinch {
    static Pinch of(const stage::Touch& first, const stage::Touch& second);

    stage::Vec2 middle{0};
    float factor = 1;
    float degrees = 0;  ///< Clockwise.
};

}  // namespace LUM
