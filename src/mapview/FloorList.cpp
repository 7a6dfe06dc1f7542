/*
 * Keeps the selectable floors, the menu built from them and one selected index in step. `rebuild`
 * replaces all three, and `select` turns a floor id into an index and passes it to the menu if
 * there is one. Pointers from `at` point into the list, so they are good only until the next
 * `rebuild`.
 */
#include "mapview/FloorList.h"

#include <optional>

#include "base/Containers.h"
#include "data/DataManager.h"
#include "navigation/CoreEngine.h"

namespace LUM {
namespace {

constexpr stage::Vec2 kMenuPosition{20, 70};
constexpr float kMenuScale = 0.9F;
constexpr float kMenuGlobalZ = 1100;
constexpr int kMenuLocalZ = 1;

bool isOnRoute(const Data::Map& floor) {
    return anyOf(coreEngine().getPathResult().nodes,
                 [&](const PathNode& node) { return node.current && node.current->mapId == floor.getId(); });
}

}  // namespace

void FloorList::rebuild(bool routeFloorsOnly, int shownFloorId) {
    controlLayer_.removeChild(std::exchange(menu_, nullptr).get());
    if (routeFloorsOnly) coreEngine().findAllSubpathFromCurrentPath();
    const Data::Map* selected = at(selectedIndex_);
    // Copies the id, because `selected` points into the list that is replaced next.
    const std::optional<int> selectedId = selected ? std::optional(selected->getId()) : std::nullopt;
    floors_ = venueData().maps();
    eraseIf(floors_, [&](const Data::Map& map) { return map.isStaticMap() || (routeFloorsOnly && !isOnRoute(map)); });
    // The old index may fall on another floor of the new list, whose button would then be disabled.
    selectedIndex_ = kNoIndex;
    // With floors 1, 2, 3 and floor 2 selected, a list cut to 2 and 3 moves the index from 1 to 0.
    // There is no menu yet, so only the index changes.
    if (selectedId) select(*selectedId);
    if (floors_.empty()) return;

    menu_ = FloorMenu::create();
    menu_->setupScrollMenu(floors_);
    if (routeFloorsOnly || coreEngine().getMapMode() == EngineMapMode::Navigation) menu_->setStartEndAnimation();
    menu_->setPosition(kMenuPosition);
    menu_->setScale(kMenuScale);
    menu_->setButtonClickListener(onPressed_);
    menu_->setGlobalZOrder(kMenuGlobalZ);
    controlLayer_.addChild(menu_, kMenuLocalZ);
    // If the shown floor is not in the list, this still hands the restored index to the new menu.
    select(shownFloorId);
}

void FloorList::select(int floorId) {
    const Data::Map* floor = findLast(floors_, [floorId](const Data::Map& map) { return map.getId() == floorId; });
    if (floor) selectedIndex_ = static_cast<int>(floor - floors_.data());
    if (menu_) menu_->setSelectedIndex(selectedIndex_);
}

const Data::Map* FloorList::at(int index) const {
    return index >= 0 && index < static_cast<int>(floors_.size()) ? &floors_[index] : nullptr;
}

void FloorList::setVisible(bool visible) const {
    if (menu_) menu_->setVisible(visible);
}

}  // namespace LUM
