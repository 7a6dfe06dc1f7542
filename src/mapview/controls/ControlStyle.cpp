/*
 * Gives the map's controls a common look: labels and menus made here share one global z order, and
 * texts can be held to a single line. The callers add the results to their own nodes and place
 * them.
 */
#include "mapview/controls/ControlStyle.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "mapview/controls/QELLabel.h"
#include "stage/Director.h"

namespace LUM {

using namespace stage;

RefPtr<Label> createControlLabel(std::string_view fontFile, float size, Color color) {
    auto label = QELLabel::createWithTTF({}, fontFile, size);
    label->setTextColor(color);
    label->setGlobalZOrder(kControlZ);
    return label;
}

void limitToOneLine(Label& label, float width) {
    // A width of 0 would mean no limit.
    label.setDimensions({std::max(width, 1.0F), std::ceil(label.getFormat().fontSize * TextFormat::kLineHeight)});
    // Text too long for the box must not grow past it into the neighbouring controls.
    label.setOverflow(Overflow::Clamp);
}

RefPtr<Menu> createControlMenu(const std::vector<RefPtr<MenuItem>>& items) {
    auto menu = Menu::create(items);
    menu->setPosition({0, 0});
    menu->setGlobalZOrder(kControlZ);
    // The items get the order one by one, as well as the menu around them.
    for (const auto& item : items) item->setGlobalZOrder(kControlZ);
    return menu;
}

Size measureWindow() {
    const Size window = director().getWindowSize();
    logDebug("width : %f", window.width);
    logDebug("height : %f", window.height);
    return window;
}

void logWindowOrigin() {
    logDebug("origin x : %f", 0.0);
    logDebug("origin y : %f", 0.0);
}

}  // namespace LUM
