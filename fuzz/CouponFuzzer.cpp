// The coupon document, and what the map asks of its gift boxes at the moments when their windows open and close.

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "Harness.h"
#include "data/DataManager.h"
#include "navigation/CoreEngine.h"

namespace LUM::fuzz {
namespace {

/// Enough boxes to reach every branch; a document with thousands would only slow the fuzzer down.
constexpr std::size_t kMostBoxes = 16;
constexpr std::size_t kMostWindows = 8;

/// The seconds just before, at and after each end of each window of a box.
std::vector<std::time_t> momentsOf(const Data::GiftboxMarker& box) {
    std::vector<std::time_t> edges = {box.visibleStartTime.instant(), box.visibleEndTime.instant(),
                                      box.startTime.instant(), box.endTime.instant()};
    for (std::size_t i = 0; i < box.timeSlots.size() && i < kMostWindows; ++i) {
        edges.push_back(box.timeSlots[i].startsAt.instant());
        edges.push_back(box.timeSlots[i].endsAt.instant());
    }
    std::vector<std::time_t> moments;
    for (const std::time_t edge : edges) {
        for (const std::time_t offset : {-1, 0, 1}) moments.push_back(edge + offset);
    }
    return moments;
}

void askAt(const Data::GiftboxMarker& box, std::time_t t) {
    setTime(t);
    box.isWithinVisibleTime(t);
    box.isInSchedule(t);
    box.getTimeLeft();
    box.getGiftBoxStatus();
    box.getFormattedTimeLeft();
    bool shown = false;
    box.showComingSoonTime(shown);
    for (const Data::CouponTimeSlot& window : box.timeSlots) {
        window.getFormattedTimeLeft(t);
        window.getFormattedComingSoonTime(t);
    }
}

}  // namespace
}  // namespace LUM::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace LUM;
    using namespace LUM::fuzz;
    setTime(kStartTime);
    DataManager& venue = venueData();
    venue.parseCouponJson("");
    venue.parseCouponJson(std::string(textOf(data, size)));

    const std::vector<Data::GiftboxMarker> boxes = venue.giftboxMarkers();
    for (std::size_t i = 0; i < boxes.size() && i < kMostBoxes; ++i) {
        for (const std::time_t t : momentsOf(boxes[i])) askAt(boxes[i], t);
        venue.getGiftMarkerById(boxes[i].id);
        coreEngine().navigateToGiftbox(std::to_string(boxes[i].id));
        coreEngine().onDeselectedPointOfInterestPin();
    }
    return 0;
}
