/*
 * Keeps one view coordinate and lays it onto three nested nodes. Touches, setters and animation
 * steps change the coordinate. The update then adds inertia, applies the limits and the boundary,
 * and writes the result to the nodes. A gesture starts as POSSIBLE when a finger goes down, is
 * recognised from the fingers' travel during moves, and falls back to NONE when any finger lifts.
 * The ids of the fingers that are down also decide whether inertia and scale limits act at all.
 */
#include "mapview/camera/GestureNode.h"

#include <algorithm>
#include <memory>

#include "base/Containers.h"
#include "mapview/camera/Angles.h"
#include "mapview/camera/Boundary.h"
#include "mapview/camera/GestureAnimator.h"
#include "navigation/CoreEngine.h"
#include "stage/Director.h"

namespace LUM {
namespace {

using stage::Size;
using stage::Touch;
using stage::Touches;
using stage::TouchEvent;
using stage::Vec2;

constexpr float kDefaultMaxTiltDegrees = 40;
/// Zoomed out fully, a camera with a size of its own is as wide as this share of the window's height.
constexpr float kSmallestShareOfWindow = 0.3F;

Size window() {
    return stage::director().getWindowSize();
}

}  // namespace

RefPtr<GestureNode> GestureNode::createWithContentSize(Size size) {
    RefPtr<GestureNode> camera = create();
    if (camera) camera->updateContentSize(size);
    return camera;
}

bool GestureNode::init() {
    const auto ended = [this](const Touches& touches, TouchEvent& event) { onTouchesEnded(touches, event); };
    setMultiTouchListener({[this](const Touches& touches, TouchEvent& event) { onTouchesBegan(touches, event); },
                           [this](const Touches& touches, TouchEvent& event) { onTouchesMoved(touches, event); }, ended,
                           ended});
    setContentSize(window());
    limits_ = {};
    coord_.scale = limits_.lowest();
    maxTiltDegrees_ = kDefaultMaxTiltDegrees;

    container_->setAnchorPoint(stage::anchor::kCentre);
    transform_->addChild(container_);
    tilt_->addChild(transform_);
    addChild(tilt_);
    scheduleUpdate();
    return true;
}

bool GestureNode::initWithContentSize(Size size) {
    if (!init()) return false;
    setContentSize(size);
    // In a window 1000 high, a floor 600 wide and 500 high gets scales from 1000 * 0.3 / 600 = 0.5
    // to 1000 / 500 = 2.
    setMinScale(window().height * kSmallestShareOfWindow / size.width);
    setMaxScale(window().height / size.height);
    coord_.scale = getMinScale();
    return true;
}

// The view

void GestureNode::accept(const Coord& wanted) {
    // Whatever is not finite in the request is replaced from the present coordinate, so one bad
    // number cannot spoil the view for good.
    coord_ = wanted.finiteOr(coord_);
    // While a finger is down the limits do not apply, but the scale still has to be one.
    if (!ScaleLimits::isUsable(coord_.scale)) coord_ = updateScaleIfNeeded(coord_);
}

GestureNode::Coord GestureNode::updateScaleIfNeeded(Coord coord) const {
    // The overview mode is asked for on each call, so the range can change between two frames
    // without any setter being called.
    coord.scale = limits_.clamp(coord.scale, coreEngine().isEnableOverViewMode());
    return coord;
}

// The animator itself comes through here on each step, with `animated` and `stopActions` both
// false: stopping the actions there would end the animation at its first step.
void GestureNode::setCoord(const Coord& target, bool animated, bool stopActions) {
    if (stopActions) stopAllActions();
    if (!animated) {
        accept(target);
        // Zero seconds pass, so the nodes show the target at once instead of at the next frame.
        update(0);
    } else if (!hasActions()) {
        // Inertia left over from a gesture would otherwise be added to the animation's steps.
        inertia_.stop();
        // The target is clamped before the start. Otherwise the scale would reach its limit midway
        // and stand still while the rest moved on.
        runAction(std::make_unique<GestureAnimator>(kAnimationSeconds, updateScaleIfNeeded(target.finiteOr(coord_))));
    }
}

void GestureNode::setScale(float scale, bool animated) {
    Coord target = coord_;
    target.scale = scale;
    setCoord(target, animated, false);
}

void GestureNode::setRotation(float degrees, bool animated) {
    Coord target = coord_;
    target.rotation = degrees;
    setCoord(target, animated, false);
}

void GestureNode::setPivotRelatedToWin(Vec2 windowPoint) {
    Coord moved = coord_;
    moved.updatePivotToLocation(windowPoint);
    accept(moved);
}

void GestureNode::MoveCenterTo(Vec2 point, float scale) {
    setPosition(window().centre() - point * scale);
}

void GestureNode::setTiltEnabled(bool enabled) {
    tiltEnabled_ = enabled;
    if (!enabled) coord_.tilt = 0;
}

GestureNode::Coord GestureNode::getShownCoord() const {
    Coord shown = coord_;
    if (!tiltEnabled_) shown.tilt = 0;
    return shown;
}

void GestureNode::update(float seconds) {
    Coord next = coord_;
    // With a finger down neither inertia nor the scale limits act here, so the picture stays with
    // the finger.
    if (fingerIds_.empty()) {
        inertia_.spend(next, seconds);
        next = updateScaleIfNeeded(next);
    }
    // The boundary depends on the floor's size on the screen, so it comes after the scale has been
    // settled.
    if (boundaryEnabled_) keepInView(next, container_->getContentSize(), getContentSize());
    accept(next);

    tilt_->setRotationX(getShownCoord().tilt);
    transform_->setPosition(coord_.pivot);
    transform_->setRotation(coord_.rotation);
    transform_->setScale(coord_.scale);
    container_->setPosition(coord_.location);
    // Called last, so that the owner finds the coordinate and the nodes in agreement.
    viewApplied_();
}

// Touches

Touches GestureNode::activeTouches() const {
    Touches fingers;
    for (const int id : fingerIds_) {
        // A finger that the input no longer knows is left out, so the list can be shorter than
        // `fingerIds_`, or empty.
        if (const auto finger = stage::director().input().findTouch(id)) fingers.push_back(*finger);
    }
    return fingers;
}

void GestureNode::onTouchesBegan(const Touches& touches, TouchEvent& event) {
    // Only the start of a touch is checked. An ignored finger never enters `fingerIds_`, while a
    // gesture already under way can finish after interaction is turned off.
    if (!userInteractionEnabled_) return;
    for (const Touch& touch : touches) {
        if (!contains(fingerIds_, touch.id)) fingerIds_.push_back(touch.id);
    }
    touchesBegan(activeTouches(), event);
}

void GestureNode::onTouchesMoved(const Touches& /*touches*/, TouchEvent& event) {
    touchesMoved(activeTouches(), event);
}

void GestureNode::onTouchesEnded(const Touches& touches, TouchEvent& event) {
    // The ids are removed only afterwards, because a tap needs the finger that is just lifting.
    touchesEnded(activeTouches(), event);
    for (const Touch& touch : touches) eraseIf(fingerIds_, [&](int id) { return id == touch.id; });
}

void GestureNode::touchesBegan(const Touches& fingers, TouchEvent& /*event*/) {
    if (!fingers.empty()) {
        // Each further finger starts recognition afresh, which is how a pan can become a pinch.
        state_ = GestureState::POSSIBLE;
        gesturing_ = true;
    }
    inertia_.stop();
}

void GestureNode::touchesMoved(const Touches& fingers, TouchEvent& event) {
    if (fingers.empty()) return;
    switch (state_) {
        case GestureState::POSSIBLE: beginGesture(fingers); return;
        case GestureState::PAN:
            // Three fingers are also recognised as a pan. Their next move ends up here, and
            // nothing more happens until another finger goes down.
            if (fingers.size() > 1) {
                state_ = GestureState::NONE;
                event.stopPropagation();
                return;
            }
            onPan(fingers.front());
            break;
        case GestureState::ZOOM_AND_ROTATE: onZoomAndRoate(fingers); break;
        case GestureState::TILT: onTilt(fingers); break;
        default: return;
    }
    if (delegate_) delegate_->onGestureMoved(state_, fingers);
}

void GestureNode::touchesEnded(const Touches& fingers, TouchEvent& /*event*/) {
    if (!fingers.empty() && state_ == GestureState::POSSIBLE) {
        state_ = GestureState::TAP;
        onTap(fingers.front());
    }
    if (delegate_) delegate_->onGestureEnded(state_, fingers);
    // The transform turns and scales about the pivot, so what follows the gesture works about the
    // window's middle and no longer about the fingers.
    setPivotRelatedToWin(window().centre());
    state_ = GestureState::NONE;
    gesturing_ = false;
}

void GestureNode::beginGesture(const Touches& fingers) {
    state_ = recogniseGesture(fingers, tiltEnabled_);
    // Starting from the present location leaves out the travel that recognition took, so the floor
    // does not jump.
    if (state_ == GestureState::PAN) lastTouchPoint_ = fingers.front().location;
    if (state_ != GestureState::ZOOM_AND_ROTATE) return;

    lastTouchPoint_ = Pinch::of(fingers[0], fingers[1]).middle;
    setPivotRelatedToWin(lastTouchPoint_);
    if (delegate_) delegate_->onGestureBegan(state_, fingers);
}

void GestureNode::onPan(const Touch& finger) {
    const Coord before = coord_;
    Coord moved = before;
    moved.pivot += finger.location - std::exchange(lastTouchPoint_, finger.location);
    accept(moved);
    // Notes what the coordinate really moved, which is nothing if `accept` turned the new pivot
    // down.
    inertia_.notePan(coord_.pivot - before.pivot);
}

void GestureNode::onZoomAndRoate(const Touches& fingers) {
    if (fingers.size() != 2) return;
    const Pinch pinch = Pinch::of(fingers[0], fingers[1]);
    const float scaleBefore = coord_.scale;
    Coord moved = coord_;
    moved.pivot += pinch.middle - std::exchange(lastTouchPoint_, pinch.middle);
    moved.rotation += pinch.degrees;
    moved.scale *= pinch.factor;
    // A pinch is held to the limits at every step. The scale noted for inertia is therefore the
    // clamped change, so pinching on at a limit builds up no speed.
    accept(updateScaleIfNeeded(moved));
    inertia_.noteZoomAndTurn(coord_.scale - scaleBefore, pinch.degrees);
    viewApplied_();
}

void GestureNode::onTilt(const Touches& fingers) {
    if (fingers.empty()) return;
    // Half the window's height is the whole range.
    const float share = (fingers.front().location.y - fingers.front().previous.y) / window().centre().y;
    Coord moved = coord_;
    // Tilt runs from minus the maximum to 0. In a window 800 high with a maximum of 40, y growing
    // by 100 is a share of 0.25 and takes off 10 degrees.
    moved.tilt = std::min(std::max(moved.tilt - maxTiltDegrees_ * share, -maxTiltDegrees_), 0.0F);
    moved.updatePivotToLocation(window().centre());
    accept(moved);
}

Vec2 GestureNode::getLocation(Vec2 point) {
    return {point.x, window().height - point.y};
}

float GestureNode::getRotationRadians(Vec2 a, Vec2 b) {
    // Not brought to the short way round: directions of 170 and -170 give 340.
    return directionOf(a) - directionOf(b);
}

}  // namespace LUM
