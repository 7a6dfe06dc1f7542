/*
 * Turns a list of titles into a column of tappable images. init must have run before setTitles,
 * which empties and refills the menu made there. Each item knows its index and reports it through
 * the callback, with the control as sender.
 */
#include "mapview/controls/SegmentedControl.h"

#include <algorithm>
#include <cmath>

#include "stage/controls/SpriteMenuItem.h"
#include "stage/draw/Sprite.h"
#include "stage/text/Label.h"

namespace LUM {
namespace {

using namespace stage;

constexpr const char* kTitleFont = "Arial";
constexpr float kTitleSize = 24;

const char* imageOfSegment(int index, int count) {
    // Tested first, so a single segment gets the top image.
    if (index == 0) return "btn_floor_top_on@2x.png";
    return index + 1 == count ? "btn_floor_bottom_on@2x.png" : "btn_floor_mid_on@2x.png";
}

RefPtr<Sprite> createLook(const char* image, const std::string& title) {
    auto look = Sprite::create(image);
    const auto label = Label::create(title, {kTitleFont, kTitleSize});
    label->setPosition(look->getContentSize().centre());
    look->addChild(label);
    return look;
}

}  // namespace

bool SegmentedControl::init() {
    menu_ = Menu::create();
    menu_->setPosition({0, 0});
    addChild(menu_);
    return true;
}

void SegmentedControl::setTitles(const std::vector<std::string>& titles) {
    menu_->removeAllChildren();
    Size size;
    const int count = static_cast<int>(titles.size());
    for (int index = 0; index < count; ++index) {
        // The index is copied into the closure, while callback_ is read at the tap, so one set
        // later still counts.
        const auto item = SpriteMenuItem::create({createLook(imageOfSegment(index, count), titles[index])},
                                                 [this, index](Node*) { notify(callback_, *this, index); });
        menu_->addChild(item);
        // The column is as wide as its widest item and as high as all together, in whole points:
        // two items of 60.5 by 40.5 give 60 by 80.
        size.width = std::max(size.width, std::trunc(item->getContentSize().width));
        size.height += std::trunc(item->getContentSize().height);
    }
    menu_->setContentSize(size);
    menu_->alignItemsVertically(0);
    setContentSize(size);
}

}  // namespace LUM
