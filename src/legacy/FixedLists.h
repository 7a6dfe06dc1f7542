#pragma once

#include <string>
#include <vector>

namespace LUM {

/// Labels and icons that belong to a venue but are not in its document.
struct FixedLists {
    struct Entry {
        float x = 0;  ///< Floor-plan units.
        float y = 0;
        bool onFloor0 = false;
        bool onFloor1 = false;
        bool onFloor2 = false;
        std::string image{};

        /// The floors beyond the third show every entry.
        bool isOnFloor(int index) const {
            return (index == 0 && onFloor0) || (index == 1 && onFloor1) || (index == 2 && onFloor2) || index > 2;
        }
    };

    std::vector<Entry> placeLabels{};    ///< Always shown.
    std::vector<Entry> tenantLabels{};   ///< Shown from a scale of 1.25.
    std::vector<Entry> facilityIcons{};  ///< Likewise, and they grow with the map.
};

}  // namespace LUM
