/*
 * Builds the frame that the bottom bars share: a window-wide background, a text button on the
 * right and texts hung from the top left. A derived class calls `buildBar` first, since the other
 * methods read the size or the button made there.
 */
#include "mapview/controls/BottomBar.h"

#include "mapview/controls/ControlStyle.h"
#include "stage/draw/DrawNode.h"
#include "stage/draw/Sprite.h"

namespace LUM {
namespace {

using namespace stage;

constexpr float kBorderWidth = 1;
constexpr float kTopMargin = 15;
constexpr float kButtonDrop = 5;  ///< Below the bar's middle.

}  // namespace

void BottomBar::buildBar(float backgroundZ, std::string_view buttonFont) {
    const float width = measureWindow().width;
    // The sprite is made just to measure the image, which gives the bar its height.
    const float height = Sprite::create(kBottomBarImage)->getContentSize().height;
    setContentSize({width, height});

    const auto background = DrawNode::create();
    background->drawPolygon({{0, 0}, {width, 0}, {width, height}, {0, height}}, color::kWhite, kBorderWidth,
                            color::kWhite);
    background->setGlobalZOrder(backgroundZ);
    addChild(background);

    button_ = LabelMenuItem::create(createControlLabel(buttonFont, kTextSize, kButtonColor));
    buttonMenu_ = createControlMenu({button_});
    addChild(buttonMenu_);
}

RefPtr<Label> BottomBar::addText(std::string_view fontFile, float size, Color color) {
    auto label = createControlLabel(fontFile, size, color);
    label->setAnchorPoint(anchor::kTopLeft);
    addChild(label);
    return label;
}

float BottomBar::headingTop() const {
    return getContentSize().height - kTopMargin;
}

void BottomBar::setButtonText(std::string_view text) {
    button_->getLabel().setString(text);
    const Size bar = getContentSize();
    // Set again for each text because the width has changed: a button 60 wide in a bar of 320 goes
    // to x 260.
    button_->setPosition({bar.width - button_->getContentSize().width, bar.height / 2 - kButtonDrop});
}

}  // namespace LUM
