#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "data/records/GiftboxMarker.h"
#include "navigation/EngineState.h"
#include "navigation/NavigationHooks.h"

namespace LUM {

/// What the user has picked on the map, to share it or to go there. Each kind of pick overwrites only its own record.
class Selection {
public:
    Selection(EngineState& state, const NavigationHooks& hooks) : state_(state), hooks_(hooks) {}

    void selectPoi(const Data::POI& poi);
    /// A tap on a push banner is reported, and selects nothing.
    void reportPoiPin(const Data::POI& poi) const;
    /// On the floor that is shown, at the nearest point of its network.
    void dropPin(const glm::vec2& pressed);
    void selectGiftBox(const Data::GiftboxMarker& box);
    void deselect();

    /// Asks the host for the overview of the route to the selection.
    void navigate() const;
    void share() const;

    ShareType type() const { return type_; }
    const Data::POI& poi() const { return poi_; }
    bool isOffered() const { return isOffered_; }
    void setOffered(bool offered) { isOffered_ = offered; }

private:
    void offer(ShareType type, const std::string& name);

    EngineState& state_;
    const NavigationHooks& hooks_;
    ShareType type_ = ShareType::PointOfInterest;
    bool isOffered_ = false;
    Data::POI poi_;
    SPLocation pin_{0, 0, 0, 0};
    SPLocation giftBox_;
};

}  // namespace LUM
