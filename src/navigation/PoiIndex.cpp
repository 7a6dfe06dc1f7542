/*
 * Indexes a venue's points of interest, so that a lookup by id or by distance need not scan them
 * all. The constructor files pointers under the id and under a floor and strip, then sorts each
 * strip by x. `idsAround` visits the strips that the circle reaches and, in each, the stretch
 * between the circle's left and right edges.
 */
#include "navigation/PoiIndex.h"

#include <algorithm>

#include "base/Containers.h"
#include "base/Numbers.h"

namespace LUM {
namespace {

constexpr float kBandHeight = 256;  // Floor-plan units; about the usual push radius.

int bandOf(float y) {
    return saturatingCast<int>(y / kBandHeight);
}

}  // namespace

PoiIndex::PoiIndex(const DataManager& venue) {
    for (const Data::POI& poi : venue.pois()) {
        byId_[poi.getId()].push_back(&poi);
        byBand_[{poi.getMapId(), bandOf(poi.getY())}].push_back(&poi);
    }
    for (auto& [band, pois] : byBand_) {
        std::sort(pois.begin(), pois.end(), [](const auto* a, const auto* b) { return a->getX() < b->getX(); });
    }
}

const PoiIndex::Pois& PoiIndex::withId(int id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? none_ : found->second;
}

const Data::POI* PoiIndex::findRoutable(int id) const {
    const auto* found = findFirst(withId(id), [](const Data::POI* poi) { return !poi->getNodeIds().empty(); });
    return found ? *found : nullptr;
}

std::vector<int> PoiIndex::idsAround(Point centre, int mapId, float radius) const {
    std::vector<std::pair<float, const Data::POI*>> found;  // Equally near ones sort into document order.
    const Band lastBand{mapId, bandOf(centre.y + radius)};
    // For y 600 and radius 250 the limits are 350 and 850, so strips 1 to 3 are visited. The floor
    // comes first in the key, which keeps the range on one floor.
    for (auto band = byBand_.lower_bound({mapId, bandOf(centre.y - radius)});
         band != byBand_.end() && band->first <= lastBand; ++band) {
        const Pois& pois = band->second;
        const auto isLeftOfCircle = [&](const Data::POI* poi) { return poi->getX() < centre.x - radius; };
        for (auto poi = std::partition_point(pois.begin(), pois.end(), isLeftOfCircle);
             poi != pois.end() && (*poi)->getX() <= centre.x + radius; ++poi) {
            // Strips and x limits let through more than the circle, so the distance decides.
            const float distance = centre.distance({(*poi)->getX(), (*poi)->getY()});
            if (distance < radius) found.emplace_back(distance, *poi);
        }
    }
    std::sort(found.begin(), found.end());

    std::vector<int> ids;
    ids.reserve(found.size());
    for (const auto& [distance, poi] : found) ids.push_back(poi->getId());
    return ids;
}

}  // namespace LUM
