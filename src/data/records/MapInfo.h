#pragma once

namespace LUM {

/// The extent of a map.
struct MapInfo {
    float width = 0;
    float height = 0;
};

}  // namespace LUM
