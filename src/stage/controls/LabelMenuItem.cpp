/*
 * A menu item whose only look of its own making is a label. The label's resize listener makes the
 * item recompute its transform, as the item's size is read straight from the label.
 */
#include "stage/controls/LabelMenuItem.h"

namespace stage {
namespace {

constexpr float kSelectedScale = 1.1F;

}  // namespace

RefPtr<LabelMenuItem> LabelMenuItem::create(RefPtr<Label> label, Callback callback) {
    return stage::create<LabelMenuItem>(std::move(label), std::move(callback));
}

LabelMenuItem::LabelMenuItem(RefPtr<Label> label, Callback callback)
    : MenuItem(std::move(callback)), label_(std::move(label)) {}

LabelMenuItem::~LabelMenuItem() {
    // The listener holds a bare `this`, and the label may outlive the item. The label is null here
    // if `init` refused it.
    if (label_) label_->setResizeListener({});
}

bool LabelMenuItem::init() {
    // Failing here makes `create` return null, so the other methods can use the label unchecked.
    if (!label_) return false;
    label_->setResizeListener([this] { invalidateTransform(); });
    addLook(label_);
    return true;
}

void LabelMenuItem::showState() {
    label_->setScale(isSelected() ? kSelectedScale : 1);
}

}  // namespace stage
