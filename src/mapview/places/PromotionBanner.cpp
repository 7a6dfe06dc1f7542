/*
 * Builds the banner of a promotion: a background sprite with a picture on the left and two lines
 * of text beside it. The texts are read in the engine's current language at that moment, so
 * another language needs a new banner. The banner is returned faded out and without a parent.
 */
#include "mapview/places/PromotionBanner.h"

#include <algorithm>

#include "base/Text.h"
#include "mapview/controls/QELLabel.h"
#include "mapview/places/Fading.h"
#include "mapview/tiles/URLSprite.h"
#include "navigation/CoreEngine.h"

namespace LUM {
namespace {

using stage::Node;
using stage::Size;
using stage::Vec2;

constexpr float kBannerGlobalZ = 100;
constexpr float kContentGlobalZ = 101;

constexpr Vec2 kPicturePosition{5, 15};
constexpr Size kPictureBox{63, 56};
// The picture box spans x 5 to 68, so the lines start at 69. The message takes y 42 to 62, above
// the detail's 15 to 35.
constexpr Vec2 kMessagePosition{69, 42};
constexpr Vec2 kDetailPosition{69, 15};
constexpr Size kLineBox{112, 20};
constexpr float kFontSize = 16;

void fitIntoBox(URLSprite* picture) {
    const Size size = picture->getContentSize();
    // The smaller factor keeps the proportions and fits both sides: 126 by 56 gives min(1, 0.5) =
    // 0.5, so 63 by 28.
    picture->setScale(std::min(kPictureBox.height / size.height, kPictureBox.width / size.width));
}

RefPtr<Node> createPicture(const Data::Promotion& promotion) {
    const RefPtr<URLSprite> picture = URLSprite::createWithURL(
        promotion.getPinImage(), formatString("promotion/pin_%d.png", promotion.getId()), {}, fitIntoBox);
    picture->setContentSize(kPictureBox);
    picture->setCascadeOpacityEnabled(true);
    return picture;
}

RefPtr<Node> createLine(const std::string& text, stage::Color color) {
    const RefPtr<stage::Label> line = QELLabel::createWithTTF(text, QELLabel::kCondensedFont, kFontSize, kLineBox);
    line->setTextColor(color);
    line->setOverflow(stage::Overflow::Clamp);
    return line;
}

void place(Node& banner, const RefPtr<Node>& content, Vec2 position) {
    content->setAnchorPoint(stage::anchor::kBottomLeft);
    content->setPosition(position);
    // One above the banner's own 100, so that the background does not cover the content.
    content->setGlobalZOrder(kContentGlobalZ);
    banner.addChild(content);
}

}  // namespace

RefPtr<Node> createPromotionBanner(const Data::Promotion& promotion) {
    RefPtr<Node> banner = stage::Sprite::create("push_banner@2x.png");
    banner->setGlobalZOrder(kBannerGlobalZ);
    banner->setAnchorPoint(stage::anchor::kBottomCentre);
    banner->setCascadeColorEnabled(true);
    banner->setCascadeOpacityEnabled(true);
    startFaded(*banner, false);

    const int language = coreEngine().getLangId();
    place(*banner, createPicture(promotion), kPicturePosition);
    place(*banner, createLine(promotion.getMessage(language), stage::color::kBlack), kMessagePosition);
    place(*banner, createLine(promotion.getDetail(language), stage::color::kWhite), kDetailPosition);
    return banner;
}

}  // namespace LUM
