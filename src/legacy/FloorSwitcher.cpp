/*
 * Builds a column of toggle buttons, one per floor, and keeps it at the bottom right of the
 * window. setFloors rebuilds the buttons and then places the column; highlight finds a button by
 * the floor index in its tag. The bottom inset is remembered, so it also holds for floors set
 * later.
 */
#include "legacy/FloorSwitcher.h"

#include "base/Text.h"
#include "mapview/controls/QELLabel.h"
#include "stage/Director.h"
#include "stage/controls/SpriteMenuItem.h"
#include "stage/draw/Sprite.h"

namespace LUM::legacy {
namespace {

using stage::director;

constexpr float kPitchPixels = 90;
constexpr float kMarginPerContentScale = 10;
constexpr float kFontSize = 16;
constexpr float kNamePadding = 3;

// Positions in the list of looks given to ToggleMenuItem, so setFloors must pass the off look
// first.
constexpr std::size_t kOff = 0;
constexpr std::size_t kOn = 1;

RefPtr<stage::MenuItem> makeLook(const char* place, bool isOn, const std::string& name) {
    const RefPtr<stage::Node> cell =
        stage::Sprite::create(formatString("btn_floor_%s_%s@2x.png", place, isOn ? "on" : "off"));
    const RefPtr<stage::Label> label = QELLabel::createWithTTF(name, QELLabel::kMediumFont, kFontSize);
    const float room = cell->getContentSize().width - 2 * kNamePadding;
    const float width = label->getContentSize().width;
    // Shrinks a name that is too wide. In a cell 60 wide there is room for 54, so a name 72 wide
    // gets size 16 * 54 / 72 = 12. A cell without width leaves the size alone, as the result would
    // be negative.
    if (room > 0 && width > room) label->setFontSize(kFontSize * room / width);
    label->setTextColor(isOn ? stage::color::kWhite : stage::color::kBlack);
    label->setAnchorPoint(stage::anchor::kCentre);
    label->setPosition(cell->getContentSize().centre());
    cell->addChild(label);
    return stage::SpriteMenuItem::create({cell});
}

}  // namespace

void FloorSwitcher::setFloors(const std::vector<Data::Map>& floors, const Handler& onPress) {
    removeAllChildren();
    buttons_.clear();
    const int count = static_cast<int>(floors.size());
    // The old buttons are already gone here, so going from several floors to one empties the
    // column.
    if (count < 2) return;

    for (int i = 0; i < count; ++i) {
        // Two floors give bottom and top; four give bottom, mid, mid and top.
        const char* place = i == 0 ? "bottom" : i == count - 1 ? "top" : "mid";
        const std::string& name = floors[i].getName();
        // The handler and the index are captured by value, since the button outlives this call and
        // its loop.
        const auto button = stage::ToggleMenuItem::create({makeLook(place, false, name), makeLook(place, true, name)},
                                                          [onPress, i](Node* sender) { onPress(sender, i); });
        button->setAnchorPoint(stage::anchor::kBottomLeft);
        // At a content scale of 2 the buttons stand 45 points apart.
        button->setPosition({0, i * kPitchPixels / director().getContentScaleFactor()});
        button->setTag(i);
        addChild(button);
        buttons_.push_back(button);
    }
    place();
}

void FloorSwitcher::highlight(int floorIndex) {
    for (const auto& button : buttons_) button->setSelectedIndex(button->getTag() == floorIndex ? kOn : kOff);
}

void FloorSwitcher::setBottomInset(float points) {
    bottomInset_ = points;
    place();
}

void FloorSwitcher::place() {
    if (buttons_.empty()) return;
    const float margin = kMarginPerContentScale * director().getContentScaleFactor();
    const float width = buttons_.front()->getContentSize().width;
    // With a window 400 wide, a button 50 wide and a content scale of 2, the margin is 20 and x is
    // 330.
    setPosition({director().getWindowSize().width - width - margin, margin + bottomInset_});
}

}  // namespace LUM::legacy
