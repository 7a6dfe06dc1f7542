#pragma once

#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/DataManager.h"
#include "route/Point.h"

namespace LUM {

/// A venue's points of interest by id and by place. It points into the venue.
class PoiIndex {
public:
    using Pois = std::vector<const Data::POI*>;

    explicit PoiIndex(const DataManager& venue);

    /// In document order. A document may use an id more than once.
    const Pois& withId(int id) const;
    /// The first with the id that a route can lead to, or null.
    const Data::POI* findRoutable(int id) const;

    /// The ids of those on the floor that are less than `radius` floor-plan units away, nearest first.
    std::vector<int> idsAround(Point centre, int mapId, float radius) const;

private:
    /// A floor and a horizontal strip of it.
    using Band = std::pair<int, int>;

    std::unordered_map<int, Pois> byId_;
    std::map<Band, Pois> byBand_;  ///< Each from left to right.
    Pois none_;
};

}  // namespace LUM
