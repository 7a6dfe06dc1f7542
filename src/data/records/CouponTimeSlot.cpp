/*
 * Tests an instant against a coupon window and writes the time to either of its ends.
 */
#include "data/records/CouponTimeSlot.h"

#include "base/Text.h"

namespace LUM::Data {
namespace {

std::string countDownText(long long seconds) {
    // Hours are not wrapped into days: 90000 seconds give "25:00:00".
    return formatString("%02lld:%02lld:%02lld", seconds / kSecondsPerHour,
                        seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

}  // namespace

bool CouponTimeSlot::isInTimeSlotWithBuffer(std::time_t t, int minutes) const {
    // The buffer moves the start alone: with 10 minutes, a window from 09:00 to 10:00 matches from
    // 08:50 on and still ends at 10:00.
    return startsAt.instant() - std::time_t{minutes} * kSecondsPerMinute <= t && t < endsAt.instant();
}

std::string CouponTimeSlot::getFormattedComingSoonTime(std::time_t now) const {
    return countDownText(startsAt.instant() - now);
}

std::string CouponTimeSlot::getFormattedTimeLeft(std::time_t now) const {
    return countDownText(endsAt.instant() - now);
}

}  // namespace LUM::Data
