/*
 * Stacks three images in one sprite and shows the one that fits the state. Hiding the button and
 * fitting its size also reach the menu around it, which is looked up among the ancestors each time
 * and skipped when it is not found.
 */
#include "mapview/controls/LocateMeButton.h"

#include "mapview/controls/ControlStyle.h"
#include "navigation/CoreEngine.h"

namespace LUM {

using namespace stage;

bool LocateMeButton::init() {
    onImage_ = Sprite::create("btn_location_on.png");
    offImage_ = Sprite::create("btn_location_off.png");
    compassImage_ = Sprite::create("btn_upv@2x.png");
    for (const auto& image : {onImage_, offImage_, compassImage_}) {
        image->setPosition(onImage_->getContentSize().centre());
        image->setGlobalZOrder(kControlZ);
        addChild(image);
    }
    setState(State::On);
    return true;
}

void LocateMeButton::setState(State state) {
    state_ = state;
    setContentSize(onImage_->getContentSize());
    // Comes before fitHolders, so fitting twice in a row saves the same x again. A saved x of 0
    // moves nothing.
    if (Node* holder = menu(); holder && savedMenuX_ != 0) holder->setPosition({savedMenuX_, holder->getPosition().y});

    // Fitted is outside this range, which is why the image shown before it stays.
    if (state >= State::On && state <= State::Compass) showImageOfState();
    if (state == State::Fitted) fitHolders();
}

void LocateMeButton::showImageOfState() {
    onImage_->setVisible(state_ == State::On);
    offImage_->setVisible(state_ == State::Off);
    compassImage_->setVisible(state_ == State::Compass && IS_ENABLE_COMPASS);
}

void LocateMeButton::fitHolders() {
    if (Node* item = getParent()) item->setContentSize(getContentSize());
    if (Node* holder = menu()) {
        savedMenuX_ = holder->getPosition().x;
        holder->setContentSize(getContentSize());
    }
}

bool LocateMeButton::isVisible() const {
    return onImage_->isVisible() || offImage_->isVisible() || compassImage_->isVisible() || Sprite::isVisible();
}

void LocateMeButton::setVisible(bool visible) {
    Sprite::setVisible(visible);
    if (Node* holder = menu()) holder->setVisible(visible);
}

// The menu owns the button, so it cannot be owned in turn. Finding it among the ancestors proves that it is alive.
Node* LocateMeButton::menu() const {
    // With no reference set the walk runs past the root and gives null, as it does for a button
    // outside the menu.
    Node* ancestor = getParent();
    while (ancestor && ancestor != menuReference_) ancestor = ancestor->getParent();
    return ancestor;
}

}  // namespace LUM
