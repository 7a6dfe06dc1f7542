/*
 * Adds the choices as children and keeps the one at index_ visible. A new index leads to
 * showState, which hands the toggle's own state on to that choice and takes over its size.
 */
#include "stage/controls/ToggleMenuItem.h"

#include "base/Containers.h"

namespace stage {

RefPtr<ToggleMenuItem> ToggleMenuItem::create(Choices choices, Callback callback) {
    return stage::create<ToggleMenuItem>(std::move(choices), std::move(callback));
}

ToggleMenuItem::ToggleMenuItem(Choices choices, Callback callback)
    : MenuItem(std::move(callback)), choices_(std::move(choices)) {}

bool ToggleMenuItem::init() {
    // The modulus in activate and the lookup in showState rely on at least one choice and no null.
    if (choices_.empty() || LUM::contains(choices_, nullptr)) return false;
    for (const auto& choice : choices_) addLook(choice);
    showState();
    return true;
}

void ToggleMenuItem::setSelectedIndex(std::size_t index) {
    if (index == index_ || index >= choices_.size()) return;
    index_ = index;
    showState();
}

void ToggleMenuItem::activate() {
    // Moves before the callback runs, so that it finds the new index. Of three choices, index 2
    // leads to (2 + 1) % 3 = 0.
    if (isEnabled()) setSelectedIndex((index_ + 1) % choices_.size());
    MenuItem::activate();
}

void ToggleMenuItem::showState() {
    MenuItem& current = *choices_[index_];
    for (const auto& choice : choices_) choice->setVisible(choice == &current);
    current.setEnabled(isEnabled());
    current.setSelected(isSelected());
    setContentSize(current.getContentSize());
}

}  // namespace stage
