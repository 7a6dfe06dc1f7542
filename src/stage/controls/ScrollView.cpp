/*
 * Scrolls a content node inside a clipped view. A touch starts as a possible tap and becomes a
 * scroll once it strays beyond the slop, at which point the content takes the touch over from any
 * button. During the drag, `update` smooths the finger's speed; after the lift it coasts on that
 * speed until it is slow or hits an end. Updates are scheduled by `press` and end in `stop`, and
 * offsets go through `setOffset`, which clamps them.
 */
#include "stage/controls/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "stage/draw/Canvas.h"

namespace stage {
namespace {

constexpr float kTapSlop = 8;        ///< Window points that a finger may wander in a tap.
constexpr float kRestingSpeed = 20;  ///< Points a second.
// In these times a speed falls to 1/e.
constexpr float kSpeedMemorySeconds = 0.05F;
constexpr float kCoastSeconds = 0.3F;

}  // namespace

bool ScrollView::init() {
    addChild(content_);

    // The content listens, not the view: it lies behind the buttons whatever the view's global z.
    TouchListener listener;
    listener.began = [this](const Touch& touch) { return press(touch); };
    listener.moved = [this](const Touch& touch) { move(touch); };
    // The speed is kept, so the next `update` begins to coast; a cancelled touch stops at once
    // instead.
    listener.ended = [this](const Touch&) { drag_.reset(); };
    listener.cancelled = [this](const Touch&) { stop(); };
    listener.swallows = true;
    listener.overhearsDescendants = true;
    content_->setTouchListener(std::move(listener));
    return true;
}

ScrollView::~ScrollView() {
    // The listener holds a bare `this`, and someone else may still own the content.
    content_->setTouchListener({});
}

void ScrollView::setScrolledSize(Size size) {
    content_->setContentSize(size);
    // Setting the same offset again clamps it to the new size and moves the content to match.
    setOffset(offset_);
}

void ScrollView::setContentSize(Size size) {
    Node::setContentSize(size);
    setOffset(offset_);
}

void ScrollView::setOffset(float offset) {
    // Content of 300 in a view of 100 has an excess of 200: offset 0 puts it at y -200, with the
    // tops level, and offset 200 puts it at 0. Content of 60 has an excess of -40, so the offset
    // stays 0 and the content sits at 40, again with the tops level.
    const float excess = content_->getContentSize().height - getContentSize().height;
    offset_ = std::max(0.0F, std::min(offset, excess));
    content_->setPosition({0, offset_ - excess});
}

void ScrollView::update(float seconds) {
    // The speed is a division by this time.
    if (seconds <= 0) return;
    if (!drag_) {
        coast(seconds);
        return;
    }
    const float fingerSpeed = std::exchange(drag_->movedThisFrame, 0) / seconds;
    // After 0.05 seconds about 37% of the old speed is left and 63% comes from the finger. A
    // finger held still before it lifts thus brings the speed near 0, and hardly any coasting
    // follows.
    speed_ = fingerSpeed + (speed_ - fingerSpeed) * std::exp(-seconds / kSpeedMemorySeconds);
}

void ScrollView::beginDraw(Canvas& canvas, const Placement& at) {
    canvas.pushClip(at, Rect::of(getContentSize()));
}

void ScrollView::endDraw(Canvas& canvas) {
    canvas.popClip();
}

bool ScrollView::press(const Touch& touch) {
    const std::optional<Vec2> finger = unproject(touch.location);
    if (drag_ || !finger || !isShown() || !containsWindowPoint(touch.location)) return false;

    const RefPtr<Node> kept = this;
    drag_ = Drag{finger->y};
    scheduleUpdate();
    // A touch that catches a moving list scrolls from the start, so it does not click the button
    // it lands on.
    const bool catchesTheList = std::abs(std::exchange(speed_, 0)) >= kRestingSpeed;
    if (catchesTheList) takeOver(touch);
    return true;
}

void ScrollView::move(const Touch& touch) {
    const RefPtr<Node> kept = this;  // A button that hears of the take-over may remove the view.
    if (drag_ && !drag_->isScrolling && touch.travel() > kTapSlop) takeOver(touch);

    const std::optional<Vec2> finger = unproject(touch.location);
    // `drag_` is checked again, as the take-over may have ended it.
    if (!drag_ || !drag_->isScrolling || !finger) return;
    // `fingerY` stays at the point of the press until scrolling begins, so the first step makes up
    // for the distance of the slop.
    const float step = finger->y - std::exchange(drag_->fingerY, finger->y);
    drag_->movedThisFrame += step;
    setOffset(offset_ + step);
}

void ScrollView::takeOver(const Touch& touch) {
    if (drag_) drag_->isScrolling = true;
    content_->takeOverTouch(touch.id);
}

void ScrollView::coast(float seconds) {
    if (std::abs(speed_) < kRestingSpeed) {
        stop();
        return;
    }
    const float decay = std::exp(-seconds / kCoastSeconds);
    // This is the decaying speed summed over the frame, so the path hardly depends on the frame
    // rate. From 1000 points a second the list glides nearly 300 points.
    const float wanted = offset_ + speed_ * kCoastSeconds * (1 - decay);
    setOffset(wanted);
    // A clamped offset differs from the wanted one, which means that an end was reached.
    speed_ = offset_ == wanted ? speed_ * decay : 0;
}

void ScrollView::stop() {
    drag_.reset();
    speed_ = 0;
    unscheduleUpdate();
}

}  // namespace stage
