/*
 * Makes a speech bubble that fits its text. The label comes first because the bubble takes its
 * size from the label's, plus padding. The label then becomes the bubble's child, so the caller
 * has one node to place, by the middle of its bottom edge.
 */
#include "mapview/route/CallOut.h"

#include "mapview/controls/QELLabel.h"
#include "stage/draw/NineSliceSprite.h"

namespace LUM {
namespace {

constexpr const char* kBubbleImage = "location_bubble@2x.png";
constexpr stage::Rect kStretchedArea{2, 8, 110, 15};
constexpr stage::Size kPadding{10, 30};
constexpr float kBubbleGlobalZ = 705;

constexpr const char* kFontFile = "fonts/SanFranciscoDisplay-Medium.otf";
constexpr float kFontSize = 16;
constexpr float kTextWidth = 110;
/// Above the middle, since the tip takes up the bottom.
constexpr float kTextRise = 5;
// One above the bubble's value; keep that order if either changes.
constexpr float kTextGlobalZ = 706;

}  // namespace

RefPtr<stage::Node> makeCallOut(const std::string& name) {
    const auto label = QELLabel::createWithTTF(name, kFontFile, kFontSize, {kTextWidth, 0},
                                               stage::HorizontalAlignment::Centre, stage::VerticalAlignment::Top);
    label->setTextColor(stage::color::kBlack);
    label->setGlobalZOrder(kTextGlobalZ);

    const auto bubble = stage::NineSliceSprite::create(kBubbleImage, kStretchedArea);
    const float imageWidth = bubble->getContentSize().width;
    const stage::Size text = label->getContentSize();
    // A text 40 high makes a bubble 70 high, and the label is then placed at 70 / 2 + 5 = 40.
    bubble->setContentSize({text.width + kPadding.width, text.height + kPadding.height});
    bubble->setAnchorPoint(stage::anchor::kBottomCentre);
    bubble->setGlobalZOrder(kBubbleGlobalZ);
    label->setPosition({imageWidth / 2, bubble->getContentSize().height / 2 + kTextRise});
    bubble->addChild(label);
    return bubble;
}

}  // namespace LUM
