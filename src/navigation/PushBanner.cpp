/*
 * Offers the nearby points of interest to the view, nearest first, until one takes the banner,
 * then hides the previous banner if its place was lost.
 */
#include "navigation/PushBanner.h"

#include <utility>

#include "base/Containers.h"

namespace LUM {

void PushBanner::update(const EngineState& state) {
    const MapViewRef view = state.view;
    if (!view) return;

    const Vertex& user = *state.user.vertex;
    // The setting is in metres, the index in floor-plan units.
    const float radius = state.config.poiPushRadius * static_cast<float>(venueData().mapScale());
    const std::vector<int> nearby = state.pois.get().idsAround(user.position(), user.mapId, radius);
    const int* shown = findFirst(nearby, [&](int id) { return view->showPOIPush(id); });

    const std::optional<int> before = std::exchange(shownPoiId_, shown ? std::optional(*shown) : std::nullopt);
    if (before && before != shownPoiId_) view->hidePOIPush(*before);
}

}  // namespace LUM
