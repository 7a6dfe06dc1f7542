#pragma once

#include <vector>

#include "data/records/Map.h"
#include "mapview/controls/FloorMenu.h"

namespace LUM {

/// The floors that the user can choose from, and the menu that offers them.
class FloorList {
public:
    static constexpr int kNoIndex = -1;

    /// The menus go onto `controlLayer`.
    FloorList(stage::Node& controlLayer, stage::Callback onPressed)
        : controlLayer_(controlLayer), onPressed_(std::move(onPressed)) {}

    /// Offers the venue's floors, or only those of the current route; never a static map. It selects the shown floor
    /// or, when that is not offered, the floor that was selected, if it still is.
    void rebuild(bool routeFloorsOnly, int shownFloorId);

    /// A floor that is not offered leaves the selection as it is.
    void select(int floorId);
    int selectedIndex() const { return selectedIndex_; }

    /// Null for an index outside the list.
    const Data::Map* at(int index) const;

    /// Null while no floor is offered.
    FloorMenu* menu() const { return menu_; }
    void setMenu(RefPtr<FloorMenu> menu) { menu_ = std::move(menu); }
    void setVisible(bool visible) const;

private:
    stage::Node& controlLayer_;
    stage::Callback onPressed_;
    std::vector<Data::Map> floors_;
    RefPtr<FloorMenu> menu_;
    int selectedIndex_ = kNoIndex;
};

}  // namespace LUM
