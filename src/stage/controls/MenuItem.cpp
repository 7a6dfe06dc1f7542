/*
 * The state and callback common to menu items. Real changes of the enabled or selected state reach
 * subclasses through `showState`, and setting the same value again does nothing.
 */
#include "stage/controls/MenuItem.h"

#include <utility>

namespace stage {

MenuItem::MenuItem(Callback callback) : callback_(std::move(callback)) {
    setAnchorPoint(anchor::kCentre);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

void MenuItem::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled) showState();
}

void MenuItem::setSelected(bool selected) {
    if (std::exchange(selected_, selected) != selected) showState();
}

void MenuItem::activate() {
    if (enabled_) notify(callback_, *this);
}

void MenuItem::setGlobalZOrder(float z) {
    Node::setGlobalZOrder(z);
    for (const auto& look : getChildren()) look->setGlobalZOrder(z);
}

void MenuItem::addLook(const RefPtr<Node>& look) {
    // With the anchor ignored, the position (0, 0) refers to the look's bottom left corner.
    look->setIgnoreAnchorPointForPosition(true);
    look->setPosition({0, 0});
    // While the item's global z is 0, a look keeps the one it came with.
    if (getGlobalZOrder() != 0) look->setGlobalZOrder(getGlobalZOrder());
    addChild(look);
}

}  // namespace stage
