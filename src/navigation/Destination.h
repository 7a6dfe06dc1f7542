#pragma once

#include <optional>
#include <string>

#include "navigation/Modes.h"
#include "navigation/PoiIndex.h"
#include "navigation/SPLocation.h"

namespace LUM {

/// What the host last asked the way to: a point of interest, a gift box, or else a position on the map.
struct Destination {
    int poiId = kNoId;
    int giftBoxId = kNoId;
    std::optional<SPLocation> location = SPLocation();  ///< A point of interest has none: it is reached by its nodes.

    static Destination poi(int id) { return {id, kNoId, std::nullopt}; }
    static Destination giftBox(int id, const SPLocation& location) { return {kNoId, id, location}; }
    static Destination position(const SPLocation& location) { return {kNoId, kNoId, location}; }

    bool isPoi() const { return !location; }

    std::string name(const PoiIndex& pois) const;
    /// The name, except that some points of interest go by their location on the map.
    std::string mapDisplayName(const PoiIndex& pois) const;
    std::string locationText(const PoiIndex& pois) const;
};

}  // namespace LUM
