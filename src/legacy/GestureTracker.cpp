/*
 * Keeps the list of fingers on the map and turns their motion into changes of a view coordinate
 * that the caller passes in. `recognise` sets the point from which a gesture starts, so it has to
 * come before `pan` or `pinch`, which both measure their step from the last such point. Each of
 * them also blends its step into a speed, which `coast` goes on applying afterwards.
 */
#include "legacy/GestureTracker.h"

#include "base/Containers.h"
#include "mapview/camera/ScaleLimits.h"

namespace LUM::legacy {
namespace {

using stage::Touch;
using stage::Touches;
using stage::Vec2;

// A speed of 10 points runs on with steps of 9, 8.1 and so on, about 90 points in all.
constexpr float kSpeedKeptPerFrame = 0.9F;

const Touch* findFinger(const Touches& touches, int id) {
    return findFirst(touches, [id](const Touch& touch) { return touch.id == id; });
}

}  // namespace

void GestureTracker::add(const Touches& touches) {
    follow(touches);
    for (const Touch& touch : touches) {
        if (!findFinger(fingers_, touch.id)) fingers_.push_back(touch);
    }
}

void GestureTracker::follow(const Touches& touches) {
    for (Touch& finger : fingers_) {
        if (const Touch* moved = findFinger(touches, finger.id)) {
            finger = *moved;
        } else {
            // Without this the finger's last step would still stand in it, and could be counted
            // twice.
            finger.previous = finger.location;
        }
    }
}

void GestureTracker::remove(const Touches& touches) {
    eraseIf(fingers_, [&](const Touch& finger) { return findFinger(touches, finger.id) != nullptr; });
}

void GestureTracker::recognise(const Touches& touches, MapCoord& coord) {
    state_ = recogniseGesture(touches, /*mayTilt=*/false);
    if (state_ == GestureState::PAN) {
        start_ = previous_ = touches.front().location;
    } else if (state_ == GestureState::ZOOM_AND_ROTATE) {
        start_ = previous_ = Pinch::of(touches.front(), touches.back()).middle;
        coord.pivotOn(start_);
    }
}

Vec2 GestureTracker::dragTo(Vec2 point, MapCoord& coord) {
    const Vec2 step = point - previous_;
    previous_ = point;
    distance_ = glm::distance(start_, point);
    coord.offset += step;
    return step;
}

void GestureTracker::pan(const Touch& touch, MapCoord& coord) {
    // The mean with the earlier speed smooths out jerks: from rest, steps of 8 points give 4, 6
    // and 7.
    speed_.pan = (speed_.pan + dragTo(touch.location, coord)) / 2.0F;
}

void GestureTracker::pinch(const Touch& first, const Touch& second, MapCoord& coord) {
    const Pinch step = Pinch::of(first, second);
    // A step to an unusable scale is dropped whole, while the drag and the turn still count.
    const float scale = ScaleLimits::isUsable(coord.scale * step.factor) ? coord.scale * step.factor : coord.scale;
    speed_.zoom = (speed_.zoom + scale - coord.scale) / 2;
    speed_.turn = (speed_.turn + step.degrees) / 2;

    dragTo(step.middle, coord);
    coord.scale = scale;
    coord.rotation += step.degrees;
}

void GestureTracker::coast(MapCoord& coord) {
    speed_.pan *= kSpeedKeptPerFrame;
    speed_.zoom *= kSpeedKeptPerFrame;
    speed_.turn *= kSpeedKeptPerFrame;
    coord.offset += speed_.pan;
    coord.scale += speed_.zoom;
    coord.rotation += speed_.turn;
}

}  // namespace LUM::legacy
