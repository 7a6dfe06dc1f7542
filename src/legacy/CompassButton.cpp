/*
 * Places the compass by the window's top right corner and reports presses on it. It listens for
 * touches from onEnter until onExit drops the subscription, and the offset setters each move one
 * axis and leave the other alone.
 */
#include "legacy/CompassButton.h"

#include <utility>

#include "stage/Director.h"

namespace LUM::legacy {
namespace {

using stage::director;

constexpr const char* kImage = "icon_compass@2x.png";
constexpr float kTopMargin = 70;
constexpr int kTouchPriority = 30;

}  // namespace

CompassButton::CompassButton(std::function<void()> onPress) : Sprite(kImage), onPress_(std::move(onPress)) {}

bool CompassButton::init() {
    setPosition(director().getWindowSize().toVec2() - getContentSize().toVec2() - stage::Vec2(0, kTopMargin));
    return true;
}

void CompassButton::setTopOffset(int pixels) {
    // Offsets come in pixels and are turned into points. In a window 800 high at scale 2, an
    // offset of 40 puts the top edge at 800 - 70 - 20 = 710.
    const float top = director().getWindowSize().height - kTopMargin - pixels / director().getContentScaleFactor();
    setPosition({getPosition().x, top - getContentSize().height / 2});
}

void CompassButton::setRightOffset(int pixels) {
    const float right = director().getWindowSize().width - pixels / director().getContentScaleFactor();
    setPosition({right - getContentSize().width / 2, getPosition().y});
}

void CompassButton::onEnter() {
    stage::TouchListener listener;
    // The bounding box is in the parent's coordinates, so the touch is converted to them first.
    listener.began = [this](const stage::Touch& touch) {
        return isShown() && getBoundingBox().contains(getParent()->convertToNodeSpace(touch.location));
    };
    // Holds its own copy of the handler and so does not depend on the button.
    listener.ended = [onPress = onPress_](const stage::Touch&) { onPress(); };
    listener.swallows = true;
    touches_ = director().input().listenWithPriority(kTouchPriority, std::move(listener));
}

}  // namespace LUM::legacy
