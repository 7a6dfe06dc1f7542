/*
 * Puts a destination into words for the user, looking up points of interest in the index and using
 * general texts for gift boxes and dropped pins.
 */
#include "navigation/Destination.h"

#include "navigation/Texts.h"

namespace LUM {
namespace {

constexpr int kPoiTypeShownByLocation = 3;

}  // namespace

std::string Destination::name(const PoiIndex& pois) const {
    if (!isPoi()) return giftBoxId == kNoId ? droppedPinText() : giftBoxText();
    const Data::POI* poi = pois.findRoutable(poiId);
    return poi ? venueText(poi->getName()) : "";
}

std::string Destination::mapDisplayName(const PoiIndex& pois) const {
    const Data::POI* poi = isPoi() ? pois.findRoutable(poiId) : nullptr;
    // A point that is not routable falls through to name, which then returns the empty text.
    return poi && poi->getType() == kPoiTypeShownByLocation ? locationText(pois) : name(pois);
}

std::string Destination::locationText(const PoiIndex& pois) const {
    const Data::POI* poi = pois.findRoutable(poiId);
    return poi ? venueText(poi->getLocation()) : "";
}

}  // namespace LUM
