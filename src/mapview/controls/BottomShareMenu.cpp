/*
 * Builds two separate menus, one for the floating share-list button and one for the bar of a
 * place, and shows at most one of them. Both are made once in `init`; from then on `setState` just
 * switches visibility and the navigate image. Positions are worked out from the window width and
 * the image sizes at that time, and are not renewed later.
 */
#include "mapview/controls/BottomShareMenu.h"

#include "mapview/controls/ControlStyle.h"
#include "mapview/controls/QELLabel.h"
#include "navigation/Texts.h"
#include "stage/controls/LabelMenuItem.h"

namespace LUM {
namespace {

using namespace stage;

constexpr double kButtonWidthsFromRight = 0.82;
constexpr float kShareListBottom = 58;
constexpr float kNameLeft = 20;
constexpr float kNameDrop = 5;  ///< Below the bar's middle.
constexpr float kNameSize = 16;
constexpr Color kNameColor{70, 70, 70};

constexpr const char* kNavigateOnImage = "btn_navigate_small_on@2x.png";
constexpr const char* kNavigateOffImage = "btn_navigate_small_off@2x.png";

float centreXOf(const Node& button, float windowWidth) {
    // The offset grows with the button: one 100 wide in a window of 320 has its centre at 320 - 82
    // = 238.
    return static_cast<float>(windowWidth - kButtonWidthsFromRight * button.getContentSize().width);
}

/// As an item it keeps touches from the map below.
RefPtr<MenuItem> createBackground(float windowWidth) {
    const auto item = SpriteMenuItem::createWithImages({kBottomBarImage});
    item->setAnchorPoint(anchor::kBottomLeft);
    // Stretches the image sideways to the window, so 64 points in a window of 320 scale by 5. An
    // image without width is left alone, as it would mean dividing by 0.
    if (const float width = item->getContentSize().width; width > 0) item->setScaleXY({windowWidth / width, 1});
    return item;
}

}  // namespace

bool BottomShareMenu::init() {
    const float windowWidth = measureWindow().width;
    logWindowOrigin();
    addShareListButton(windowWidth);
    addBar(windowWidth);
    // Comes last because it reaches into both menus and their items.
    setState(State::ShareListButton);
    return true;
}

void BottomShareMenu::addShareListButton(float windowWidth) {
    shareList_ = SpriteMenuItem::createWithImages({"btn_share@2x.png"});
    shareList_->setPosition(
        {centreXOf(*shareList_, windowWidth), kShareListBottom + shareList_->getContentSize().height / 2});
    shareListMenu_ = createControlMenu({shareList_});
    addChild(shareListMenu_);
}

void BottomShareMenu::addBar(float windowWidth) {
    const auto background = createBackground(windowWidth);
    const float height = background->getContentSize().height;

    share_ = SpriteMenuItem::createWithImages({"btn_share_no_shadow@2x.png"});
    // With its centre on the bar's top edge, the button stands half above the bar.
    share_->setPosition({centreXOf(*share_, windowWidth), height});
    navigate_ = SpriteMenuItem::createWithImages({kNavigateOnImage});
    // One button height further up, in the same column.
    navigate_->setPosition(share_->getPosition() + Vec2{0, share_->getContentSize().height});

    name_ = createControlLabel(QELLabel::kBoldFont, kNameSize, kNameColor);
    name_->setString(droppedPinText());
    // The name may run from its left margin up to the share button's left edge, so the share
    // button has to be placed first.
    limitToOneLine(*name_, share_->getBoundingBox().x - kNameLeft);
    const auto nameItem = LabelMenuItem::create(name_);
    nameItem->setAnchorPoint(anchor::kCentreLeft);
    nameItem->setPosition({kNameLeft, height / 2 - kNameDrop});
    // The name is no button, and must not swell under a finger.
    nameItem->setEnabled(false);

    barMenu_ = createControlMenu({background, share_, navigate_, nameItem});
    addChild(barMenu_);
}

void BottomShareMenu::setState(State state) {
    const bool showsButtons = state == State::Place || state == State::PlaceWithoutLocation;
    shareListMenu_->setVisible(state == State::ShareListButton);
    // The background and the name serve all three bar states; `NameOnly` then hides the two
    // buttons one by one.
    barMenu_->setVisible(showsButtons || state == State::NameOnly);
    share_->setVisible(showsButtons);
    navigate_->setVisible(showsButtons);
    // Set on every call, so that `Place` gets the normal image back after `PlaceWithoutLocation`.
    navigate_->setImages({state == State::PlaceWithoutLocation ? kNavigateOffImage : kNavigateOnImage});
}

}  // namespace LUM
