/*
 * Compares instants with a gift box's windows and writes its count-downs. The coupon questions go
 * through firstWindowAt, which returns the first match in list order, or null when no window fits.
 */
#include "data/records/GiftboxMarker.h"

#include "base/Clock.h"
#include "base/Containers.h"

namespace LUM::Data {
namespace {

const CouponTimeSlot* firstWindowAt(const std::vector<CouponTimeSlot>& windows, std::time_t t, int leadMinutes = 0) {
    return findFirst(windows, [&](const CouponTimeSlot& slot) { return slot.isInTimeSlotWithBuffer(t, leadMinutes); });
}

}  // namespace

bool GiftboxMarker::isWithinVisibleTime(std::time_t t) const {
    return visibleStartTime.instant() <= t && t <= visibleEndTime.instant();
}

bool GiftboxMarker::isWithinStartEndTime(std::time_t t) const {
    return startTime.instant() <= t && t <= endTime.instant();
}

std::time_t GiftboxMarker::getTimeLeft() const {
    return endTime.instant() - Clock::now();
}

bool GiftboxMarker::isInTimeslots(std::time_t t) const {
    return firstWindowAt(timeSlots, t) != nullptr;
}

int GiftboxMarker::getGiftBoxStatus() const {
    return isInTimeslots(Clock::now()) ? 1 : 0;
}

std::string GiftboxMarker::getFormattedTimeLeft() const {
    // One reading serves both the search and the text. With a second one the window could end in
    // between, and the count-down could turn negative.
    const std::time_t now = Clock::now();
    const CouponTimeSlot* running = firstWindowAt(timeSlots, now);
    return running ? running->getFormattedTimeLeft(now) : "";
}

std::string GiftboxMarker::showComingSoonTime(bool& shown) const {
    const std::time_t now = Clock::now();
    // The lead time lets a window match early: with a countDown of 5, one that opens at 12:00 is
    // found from 11:55 on.
    const CouponTimeSlot* announced = firstWindowAt(timeSlots, now, countDown);
    shown = announced != nullptr;
    return announced ? announced->getFormattedComingSoonTime(now) : "";
}

}  // namespace LUM::Data
