/*
 * Makes the pin sprite and puts it on a layer. One sprite is used again for every placing, and the
 * stored location becomes layer points in `addTo`, which also makes the pin visible.
 */
#include "mapview/places/DroppedPin.h"

namespace LUM {
namespace {

constexpr float kPinScale = 0.7F;
constexpr int kDroppedPinZ = 5;

}  // namespace

RefPtr<stage::Sprite> createPinSprite() {
    RefPtr<stage::Sprite> pin = stage::Sprite::create("icon_pin@2x.png");
    // The bottom centre stays on the marked place whatever the scale or rotation.
    pin->setAnchorPoint(stage::anchor::kBottomCentre);
    pin->setScale(kPinScale);
    pin->setVisible(false);
    return pin;
}

void DroppedPin::addTo(stage::Node& layer, const FloorPlan& plan) {
    sprite_->setPosition(plan.toNode(location_));
    sprite_->setVisible(true);
    layer.addChild(sprite_, kDroppedPinZ);
}

}  // namespace LUM
