#pragma once

#include "legacy/MapCoord.h"
#include "mapview/camera/Gestures.h"

namespace LUM::legacy {

/// Follows the fingers on the map, and turns their steps into changes of a view coordinate.
class GestureTracker {
public:
    /// In the order in which they came.
    const stage::Touches& fingers() const { return fingers_; }
    void add(const stage::Touches& touches);
    /// The fingers that are not among `touches` have stood still.
    void follow(const stage::Touches& touches);
    void remove(const stage::Touches& touches);

    GestureState state() const { return state_; }
    void setState(GestureState state) { state_ = state; }
    /// Begins a pan or a pinch if `touches`, which is not empty, have moved far enough.
    void recognise(const stage::Touches& touches, MapCoord& coord);

    void pan(const stage::Touch& touch, MapCoord& coord);
    void pinch(const stage::Touch& first, const stage::Touch& second, MapCoord& coord);
    /// Points from where the gesture began to where it is, or ended.
    float distance() const { return distance_; }
    void forgetDistance() { distance_ = 0; }

    /// One frame of running on after the gesture. The scale is left for the caller to limit.
    void coast(MapCoord& coord);
    void stopCoasting() { speed_ = {}; }

private:
    /// Per frame.
    struct Speed {
        stage::Vec2 pan{0};
        float zoom = 0;
        float turn = 0;
    };

    /// Takes the map along to the gesture's new point, and gives the step.
    stage::Vec2 dragTo(stage::Vec2 point, MapCoord& coord);

    stage::Touches fingers_;
    GestureState state_ = GestureState::NONE;
    stage::Vec2 start_{0};
    stage::Vec2 previous_{0};
    float distance_ = 0;
    Speed speed_;
};

}  // namespace LUM::legacy
