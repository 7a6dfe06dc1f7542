/*
 * Records what the user picks on the map and passes it to the share menu, the analytics and the
 * host. Each pick stores its own record first, and then `offer` sets the type and opens the menu.
 * `navigate` and `share` later go by that type to choose among the records, so it must be set
 * before either is called.
 */
#include "navigation/Selection.h"

#include "base/Log.h"
#include "base/Text.h"
#include "navigation/Analytics.h"
#include "navigation/HostServices.h"
#include "navigation/Texts.h"

namespace LUM {
namespace {

constexpr const char* kDroppedPinEvent = "Wayrex > Share Loc - Dropped pin";

SPLocation locationOf(const Data::POI& poi) {
    return {poi.getX(), poi.getY(), 0, poi.getMapId()};
}

// The caller's parameters come by value and are completed here with the floor and position.
void reportPlace(const char* event, const SPLocation& place, AnalyticsParameters parameters = {}) {
    parameters["Share_level"] = std::to_string(place.floor);
    parameters["Share_x"] = numberText(place.x);
    parameters["Share_y"] = numberText(place.y);
    analytics().logEvent(event, parameters);
}

}  // namespace

void Selection::selectPoi(const Data::POI& poi) {
    poi_ = poi;
    offer(ShareType::PointOfInterest, venueText(poi_.getName()));
    hooks_.selectPOICallback(Data::POI(poi_));  // A copy: the host may load another venue, or select something else.
}

void Selection::reportPoiPin(const Data::POI& poi) const {
    reportPlace(kDroppedPinEvent, locationOf(poi));
    hooks_.selectPOIPinCallback(Data::POI(poi));
}

void Selection::dropPin(const glm::vec2& pressed) {
    const Point point(pressed.x, pressed.y);
    // Rejected before anything is changed, so the earlier selection stands.
    if (!point.isFinite()) return logError("Ignored a pin at (%g, %g): it is not finite", point.x, point.y);

    const int floor = state_.view ? state_.view->getCurrentFloorId() : kNoFloor;
    const Point snapped = state_.user.snap(point, floor);
    const SPLocation pin(snapped.x, snapped.y, 0, floor);
    pin_ = pin;
    offer(ShareType::DroppedPin, droppedPinText());
    // The analytics get the point as it was pressed, while the map and the host get the snapped
    // one.
    reportPlace(kDroppedPinEvent, {point.x, point.y, 0, floor});
    if (const MapViewRef view = state_.view) view->setShareLocationPin({pin.x, pin.y});
    hooks_.selectedMapLocationCallback(pin);
}

void Selection::selectGiftBox(const Data::GiftboxMarker& box) {
    giftBox_ = {box.getX(), box.getY(), 0, box.getMapId()};
    offer(ShareType::GiftBox, giftBoxText());
    // Goes straight to the overview, without waiting for the menu, if the user's position is
    // known. `navigate` depends on the type that `offer` has just set.
    if (state_.user.isKnown()) navigate();
}

// The records of the picks stay; only the type and the offer are withdrawn.
void Selection::deselect() {
    type_ = ShareType::Nothing;
    isOffered_ = false;
    if (const MapViewRef view = state_.view) view->hideShareMenu();
    hooks_.deselectPOICallback();
}

void Selection::offer(ShareType type, const std::string& name) {
    type_ = type;
    isOffered_ = true;
    if (const MapViewRef view = state_.view) {
        view->setShareMenuDisplayName(name);
        view->showShareMenu();
    }
}

void Selection::navigate() const {
    if (type_ == ShareType::GiftBox) {
        return hostServices().showOverViewWithGiftBox(giftBox_.x, giftBox_.y, static_cast<float>(giftBox_.floor));
    }
    // Whatever is neither a gift box nor a POI is treated as the dropped pin.
    const bool isPoi = type_ == ShareType::PointOfInterest;
    reportPlace("Wayrex > Share Loc - Pre Go", isPoi ? locationOf(poi_) : pin_,
                {{"Share_Loc_item", venueText(poi_.getName())}});
    if (isPoi) {
        hostServices().showOverviewWithPOI(std::to_string(poi_.getId()));
    } else {
        hostServices().showOverviewWithLocation(pin_.x, pin_.y, static_cast<float>(pin_.floor));
    }
}

void Selection::share() const {
    reportPlace("Wayrex > Share Loc", locationOf(poi_),
                {{"Share_Loc_item", venueText(poi_.getName())}, {"Methods", "choose_on_map"}});
    // Links know no gift boxes, so one is shared as its position.
    const SPLocation& place = type_ == ShareType::GiftBox ? giftBox_ : pin_;
    // The type goes along as a number, beside a place and a POI id that are sent for each kind of
    // pick.
    hooks_.locationShareCallback(place.x, place.y, static_cast<float>(place.floor), std::to_string(poi_.getId()),
                                 static_cast<int>(type_));
}

}  // namespace LUM
