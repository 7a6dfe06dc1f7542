#pragma once

#include <string>
#include <vector>

#include <rapidjson/fwd.h>

#include "route/Point.h"

namespace LUM::legacy {

/// An element of the venue document's "POI" array. Places are in floor-plan units.
struct PoiEntry {
    int id = 0;
    int category = 0;
    std::string floorName;
    std::string labelImage;  ///< Empty for no label.
    std::vector<int> nodeIds;
    std::vector<Point> outline;
    Point position;
    std::string normalUrl;
    std::string selectedUrl;
};

/// Those that have an overlay, of all floors. One with a missing or mistyped member is logged and left out.
std::vector<PoiEntry> readPoiEntries(const rapidjson::Value& document);

}  // namespace LUM::legacy
