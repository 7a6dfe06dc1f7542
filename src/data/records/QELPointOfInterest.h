#pragma once

#include <array>
#include <string>
#include <vector>

namespace LUM {

/// A point of interest with an outline.
struct QELPointOfInterest {
    using Coordinates = std::array<float, 3>;  ///< x, y, z.

    int id = 0;
    std::vector<int> nodeIds{};
    std::string name{};
    std::string image{};
    std::string markerImage{};
    int mapId = 0;
    bool visible = false;
    Coordinates position{};
    Coordinates markerPosition{};
    std::vector<Coordinates> outline{};
    bool selected = false;
};

}  // namespace LUM
