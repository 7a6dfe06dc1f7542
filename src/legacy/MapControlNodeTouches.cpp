/*
 * Turns touch events into pans, pinches and taps. The `onTouches` methods bring the tracker's
 * fingers up to date and pass them all to their `touches` counterparts, which act on the gesture
 * state: `POSSIBLE` at a touch, then whatever a move is recognised as, and `NONE` at a lift. They
 * also set the hold that `navigate` obeys.
 */
#include "legacy/MapControlNode.h"

namespace LUM {

using stage::Touch;
using stage::Touches;
using stage::TouchEvent;

void MapControlNode::onTouchesBegan(const Touches& touches, TouchEvent& event) {
    if (!floor_) return;
    const RefPtr<Node> self(this);
    // The navigation modes are not ended here; the hold suspends their following instead.
    if (legacy::endsAtATouch(mode_)) setMapMode(MapMode::Free);
    setHold(Hold::Phase::Touching);
    gestures_.add(touches);
    touchesBegan(gestures_.fingers(), event);
    gestures_.stopCoasting();
}

void MapControlNode::onTouchesMoved(const Touches& touches, TouchEvent& event) {
    gestures_.follow(touches);
    touchesMoved(gestures_.fingers(), event);
}

void MapControlNode::onTouchesEnded(const Touches& touches, TouchEvent& event) {
    if (touches.empty()) return;
    setHold(Hold::Phase::Waiting);
    gestures_.follow(touches);
    // Copied before the removal, so that the only finger of a tap still reaches `onTap`.
    const Touches fingers = gestures_.fingers();
    gestures_.remove(touches);
    touchesEnded(fingers, event);
}

void MapControlNode::touchesBegan(const Touches& fingers, TouchEvent& /*event*/) {
    if (floor_ && !fingers.empty()) gestures_.setState(GestureState::POSSIBLE);
}

void MapControlNode::touchesMoved(const Touches& fingers, TouchEvent& event) {
    if (fingers.empty()) return;
    const GestureState state = gestures_.state();
    if (state == GestureState::POSSIBLE) {
        gestures_.recognise(fingers, viewport_.coord());
    } else if (state == GestureState::ZOOM_AND_ROTATE) {
        onZoomAndRoate(fingers);
    } else if (state == GestureState::PAN && fingers.size() == 1) {
        onPan(fingers.front());
    } else if (state == GestureState::PAN) {
        // A second finger ends the pan. `NONE` matches no branch above, so further moves do
        // nothing until a new touch begins.
        gestures_.setState(GestureState::NONE);
        event.stopPropagation();
    }
}

void MapControlNode::touchesEnded(const Touches& fingers, TouchEvent& /*event*/) {
    // Still `POSSIBLE` means that no move became a gesture. It has to be read before the reset
    // below.
    const bool isTap = !fingers.empty() && gestures_.state() == GestureState::POSSIBLE;
    gestures_.setState(GestureState::NONE);
    if (isTap) onTap(fingers.front());
}

void MapControlNode::onPan(const Touch& touch) {
    gestures_.pan(touch, viewport_.coord());
}

void MapControlNode::onZoomAndRoate(const Touches& fingers) {
    if (fingers.size() == 2) gestures_.pinch(fingers.front(), fingers.back(), viewport_.coord());
}

void MapControlNode::onTap(const Touch& touch) {
    if (!floor_) return;
    const auto [point, isOnPin] = floor_->pois().tap(touch, allPointsTappable_);
    if (!point) {
        callbacks().deselectPointOfInterestCallback();
    } else if (isOnPin) {
        callbacks().selectedPointOfInterestPinCallback(point);
    } else {
        callbacks().selectedPointOfInterestRegionCallback(point);
    }
}

void MapControlNode::inertia() {
    gestures_.coast(viewport_.coord());
    // Comes after coasting, which may have carried the scale past its limits.
    viewport_.limitScale();
}

}  // namespace LUM
