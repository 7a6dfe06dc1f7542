/*
 * Swaps child nodes so that the one for the item's state is shown. Images become sprites and then
 * take the same path as ready nodes, through setLooks, which exchanges the children and lets
 * showState pick. shown_ keeps the last pick between calls.
 */
#include "stage/controls/SpriteMenuItem.h"

#include <array>
#include <tuple>

#include "base/Containers.h"
#include "stage/draw/Sprite.h"

namespace stage {
namespace {

// Copies the references, so nodes that setLooks drops from looks_ live on until they are removed
// as children.
std::array<RefPtr<Node>, 3> nodesOf(const SpriteMenuItem::Looks& looks) {
    return {looks.normal, looks.selected, looks.disabled};
}

auto namesOf(const SpriteMenuItem::Images& images) {
    return std::tie(images.normal, images.selected, images.disabled);
}

RefPtr<Node> lookOf(const std::string& image) {
    if (image.empty()) return nullptr;
    return Sprite::create(image);
}

}  // namespace

RefPtr<SpriteMenuItem> SpriteMenuItem::create(const Looks& looks, Callback callback) {
    auto item = stage::create<SpriteMenuItem>(std::move(callback));
    item->setLooks(looks);
    return item;
}

RefPtr<SpriteMenuItem> SpriteMenuItem::createWithImages(const Images& images, Callback callback) {
    auto item = stage::create<SpriteMenuItem>(std::move(callback));
    item->setImages(images);
    return item;
}

void SpriteMenuItem::setLooks(const Looks& looks) {
    const auto before = nodesOf(looks_);
    const auto after = nodesOf(looks);
    looks_ = looks;
    images_ = {};

    for (const auto& look : before) {
        if (look && !LUM::contains(after, look)) removeChild(look);
    }
    for (const auto& look : after) {
        // A node kept from before, or serving as two looks, is a child by now and keeps its
        // visibility.
        if (!look || look->getParent() == this) continue;
        addLook(look);
        if (look != lookForState()) look->setVisible(false);
    }
    setContentSize(looks_.normal ? looks_.normal->getContentSize() : Size{});
    showState();
}

void SpriteMenuItem::setImages(const Images& images) {
    // After setLooks with nodes, images_ is empty, so images without any name would compare equal
    // and leave those nodes in place. An empty normal therefore skips the shortcut.
    if (!images.normal.empty() && namesOf(images) == namesOf(images_)) return;
    setLooks({lookOf(images.normal), lookOf(images.selected), lookOf(images.disabled)});
    // Stored last, since setLooks empties images_.
    images_ = images;
}

Node* SpriteMenuItem::lookForState() const {
    const RefPtr<Node>& wanted = !isEnabled() ? looks_.disabled : isSelected() ? looks_.selected : looks_.normal;
    return wanted ? wanted : looks_.normal;
}

// A look that stays is left alone, since its owner may have hidden it.
void SpriteMenuItem::showState() {
    Node* look = lookForState();
    if (look == shown_) return;
    // setLooks may have removed it, and then its visibility is no longer this item's to change.
    if (shown_ && shown_->getParent() == this) shown_->setVisible(false);
    shown_ = look;
    if (shown_) shown_->setVisible(true);
}

}  // namespace stage
