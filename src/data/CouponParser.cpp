/*
 * Reads the gift-box markers of a coupon document, each on top of the fields that readMarker takes
 * from the same JSON object.
 */
#include "data/CouponParser.h"

#include "data/VenueParser.h"

namespace LUM {
namespace {

constexpr int kDefaultCountDownMinutes = 1;

Data::CouponTimeSlot readCouponTimeSlot(JsonObject json) {
    return {json.text("starts_at"), json.text("ends_at")};
}

}  // namespace

std::vector<Data::GiftboxMarker> readGiftboxMarkers(JsonObject root) {
    // The visible period stands once at the root, so it is read up front and copied into each box,
    // next to the box's own start and end.
    const Data::DateTime visibleStart = root.text("start_time");
    const Data::DateTime visibleEnd = root.text("end_time");
    return root.list("giftbox_markers", [&](JsonObject json) {
        Data::GiftboxMarker box{readMarker(json)};
        box.startTime = json.text("starttime");
        box.endTime = json.text("endtime");
        box.timeSlots = json.list("time_slots", readCouponTimeSlot);
        box.zavClub = json.flag("zav_club", true);
        box.countDown = json.integer("count_down", kDefaultCountDownMinutes);
        box.visibleStartTime = visibleStart;
        box.visibleEndTime = visibleEnd;
        return box;
    });
}

}  // namespace LUM
