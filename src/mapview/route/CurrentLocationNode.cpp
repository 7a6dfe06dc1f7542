/*
 * Assembles the marker from two images under one dot node, so a single scale on the dot sizes
 * both. `init` creates the beam, and has to run before the beam is turned. The region is drawn but
 * not added as a child.
 */
#include "mapview/route/CurrentLocationNode.h"

#include <string_view>

#include "navigation/CoreEngine.h"
#include "stage/draw/Sprite.h"

namespace LUM {
namespace {

constexpr stage::Color kRegionColor = stage::Color{106, 205, 255}.withAlpha(0.15F);
constexpr float kImageScale = 0.5F;

RefPtr<stage::Node> addImage(stage::Node& parent, std::string_view image) {
    RefPtr<stage::Node> sprite = stage::Sprite::create(image);
    sprite->setScale(kImageScale);
    parent.addChild(sprite);
    return sprite;
}

}  // namespace

bool CurrentLocationNode::init() {
    addChild(dot_);
    addImage(*dot_, "map_dot@2x.png");
    beam_ = addImage(*dot_, "direction_shadow_150.png");
    setRegionColor(kRegionColor);
    return true;
}

void CurrentLocationNode::setCompassDirection(float degrees) {
    compassDegrees_ = degrees;
    beam_->setRotation(coreEngine().getCompassData());
}

void CurrentLocationNode::setRegionColor(stage::Color color) {
    regionColor_ = color;
    region_->clear();
    // The old dot is cleared first, or the colours would pile up. A radius set earlier enters the
    // drawing here.
    region_->drawDot({0, 0}, regionRadius_, color);
}

}  // namespace LUM
