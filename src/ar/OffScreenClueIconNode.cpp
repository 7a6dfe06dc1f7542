/*
 * Builds the badge's two sprites on the first draw and afterwards only changes the icon's image
 * and rotation.
 */
#include "ar/OffScreenClueIconNode.h"

#include "ar/DestinationImages.h"

namespace LUM {
namespace {

constexpr const char* kBackgroundImage = "clue_bg2x.png";
/// Off centre, since the tip takes up the left.
constexpr stage::Vec2 kIconPosition{8, 0};

}  // namespace

void OffScreenClueIconNode::drawIcon(BaseEdge::PathType type, float rotationDegrees) {
    if (!icon_) build();
    // The icon is a child and turns with the badge, so the opposite angle cancels that. The
    // badge's own rotation is not set here.
    icon_->setRotation(-rotationDegrees);
    icon_->setImage(destinationImages(type).clue);
}

void OffScreenClueIconNode::build() {
    const auto background = stage::Sprite::create(kBackgroundImage);
    background->setGlobalZOrder(kGlobalZ);
    addChild(background);

    icon_ = stage::Sprite::create();
    icon_->setGlobalZOrder(kGlobalZ);
    icon_->setPosition(kIconPosition);
    addChild(icon_);
}

}  // namespace LUM
