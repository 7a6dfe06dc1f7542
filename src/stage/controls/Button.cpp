/*
 * A push button made of two sprites and a title, driven by its own touch listener. A touch passes
 * through `press`, `move` and `finish`, which keep `tracking_` and `pressed_` up to date and tell
 * the callbacks. `tracking_` lasts for the whole touch, while `pressed_` drops whenever the finger
 * slides off and returns when it slides back. Changes of state or image end in `showState`, which
 * picks the visible sprite and places the parts.
 */
#include "stage/controls/Button.h"

#include <utility>

#include "stage/controls/ScrollView.h"

namespace stage {
namespace {

constexpr float kTitleSize = 14;
constexpr float kPressedScale = 1.1F;

// Finds the nearest enclosing view, or null if there is none; views further out are not looked at.
const ScrollView* scrollViewAround(const Node& node) {
    for (const Node* ancestor = node.getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (const auto* view = dynamic_cast<const ScrollView*>(ancestor)) return view;
    }
    return nullptr;
}

}  // namespace

RefPtr<Button> Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    auto button = stage::create<Button>();
    button->setNormalImage(normal);
    button->setPressedImage(pressed);
    button->setDisabledImage(disabled);
    return button;
}

bool Button::init() {
    setAnchorPoint(anchor::kCentre);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    title_->setFontSize(kTitleSize);
    title_->setHorizontalAlignment(HorizontalAlignment::Centre);
    for (Node* part : parts()) addChild(part);
    showState();
    listen();
    return true;
}

void Button::setNormalImage(const std::string& name) {
    if (name == normalImage_) return;
    normalImage_ = name;
    normal_->setImage(name);
    // The size must be set before `showState`, which centres the parts in it.
    setContentSize(normal_->getContentSize());
    showState();
}

void Button::setPressedImage(const std::string& name) {
    if (name == pressedImage_) return;
    pressedImage_ = name;
    showState();
}

void Button::setDisabledImage(const std::string& name) {
    if (name == disabledImage_) return;
    disabledImage_ = name;
    showState();
}

void Button::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) == enabled) return;
    // `tracking_` stays as it is: a button disabled under a finger still gets its `finish`, and as
    // `isUnder` is then false, the touch ends as cancelled without a click.
    pressed_ = false;
    showState();
}

void Button::setGlobalZOrder(float z) {
    Node::setGlobalZOrder(z);
    for (Node* part : parts()) part->setGlobalZOrder(z);
}

void Button::listen() {
    TouchListener listener;
    listener.began = [this](const Touch& touch) { return press(touch); };
    listener.moved = [this](const Touch& touch) { move(touch); };
    listener.ended = [this](const Touch& touch) { finish(isUnder(touch) ? TouchPhase::Ended : TouchPhase::Cancelled); };
    listener.cancelled = [this](const Touch&) { finish(TouchPhase::Cancelled); };
    listener.swallows = true;
    setTouchListener(std::move(listener));
}

void Button::showState() {
    const std::string& image = enabled_ ? pressedImage_ : disabledImage_;
    // The normal image stays when the state has no image of its own. A pressed button without a
    // pressed image still zooms, if zooming is on.
    const bool showsOther = (pressed_ || !enabled_) && !image.empty();
    if (showsOther) other_->setImage(image);
    other_->setVisible(showsOther);
    normal_->setVisible(!showsOther);
    for (Node* part : parts()) {
        part->setPosition(getContentSize().centre());
        part->setScale(pressed_ && zoomsOnPress_ ? kPressedScale : 1);
    }
}

void Button::setPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed) showState();
}

bool Button::isUnder(const Touch& touch) const {
    if (!enabled_ || !isShown() || !containsWindowPoint(touch.location)) return false;
    // A scroll view clips what it draws, so the part of a button that is scrolled out of sight
    // must not react.
    const ScrollView* view = scrollViewAround(*this);
    return !view || view->containsWindowPoint(touch.location);
}

bool Button::press(const Touch& touch) {
    // Refusing a second finger while one is tracked keeps its moves and its lift from disturbing
    // the first.
    if (tracking_ || !isUnder(touch)) return false;
    tracking_ = true;
    setPressed(true);
    notify(onTouch_, *this, TouchPhase::Began);
    return true;
}

void Button::move(const Touch& touch) {
    setPressed(isUnder(touch));
    notify(onTouch_, *this, TouchPhase::Moved);
}

void Button::finish(TouchPhase phase) {
    // The touch callback may remove the button, which must still exist for the click that follows.
    const RefPtr<Node> kept = this;
    // The state is reset before the callbacks run, so they see a released button that can be
    // pressed again.
    tracking_ = false;
    setPressed(false);
    notify(onTouch_, *this, phase);
    if (phase == TouchPhase::Ended) notify(onClick_, *this);
}

}  // namespace stage
