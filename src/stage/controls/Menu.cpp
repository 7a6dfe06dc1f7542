/*
 * Handles one finger for all the items of a menu. `press` takes the touch only if an item lies
 * under it, moves change the selection, and `lift` activates the item that is still selected.
 * `tracking_` is separate from `selected_`, so a finger may slide into empty space and back onto
 * an item.
 */
#include "stage/controls/Menu.h"

namespace stage {

RefPtr<Menu> Menu::create(const std::vector<RefPtr<MenuItem>>& items) {
    auto menu = stage::create<Menu>();
    for (const auto& item : items) menu->addChild(item);
    return menu;
}

bool Menu::init() {
    setPosition(getContentSize().centre());
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);

    TouchListener listener;
    listener.began = [this](const Touch& touch) { return press(touch); };
    listener.moved = [this](const Touch& touch) { select(itemAt(touch.location)); };
    listener.ended = [this](const Touch& touch) { lift(touch); };
    listener.cancelled = [this](const Touch&) { letGo(); };
    listener.swallows = true;
    setTouchListener(std::move(listener));
    return true;
}

// Gives null if the menu is disabled or not shown, which also drops the selection on the next
// move. With equal global z the later child wins: of z 0, 1 and 1, the third is returned.
MenuItem* Menu::itemAt(Vec2 windowPoint) const {
    if (!enabled_ || !isShown()) return nullptr;
    MenuItem* front = nullptr;
    for (const auto& child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (!item || !item->isVisible() || !item->isEnabled() || !item->containsWindowPoint(windowPoint)) continue;
        if (!front || item->getGlobalZOrder() >= front->getGlobalZOrder()) front = item;
    }
    return front;
}

void Menu::select(MenuItem* item) {
    if (item == selected_) return;
    // The old item is let go before the new one is selected, so two are never selected at once.
    if (selected_) selected_->setSelected(false);
    selected_ = item;
    if (selected_) selected_->setSelected(true);
}

bool Menu::press(const Touch& touch) {
    if (tracking_) return false;
    select(itemAt(touch.location));
    tracking_ = selected_ != nullptr;
    return tracking_;
}

void Menu::lift(const Touch& touch) {
    // An item that has only just come under the finger was not meant.
    const RefPtr<MenuItem> item = itemAt(touch.location) == selected_ ? selected_ : nullptr;
    // The item is released and the menu is ready for another touch before the callback runs. The
    // local reference keeps the item, since `letGo` clears `selected_`.
    letGo();
    if (item) item->activate();
}

void Menu::letGo() {
    select(nullptr);
    tracking_ = false;
}

}  // namespace stage
