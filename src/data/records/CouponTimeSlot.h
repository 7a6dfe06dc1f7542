#pragma once

#include <ctime>
#include <string>

#include "base/Clock.h"
#include "data/records/DateTime.h"

namespace LUM::Data {

/// A window during which a gift box gives coupons.
struct CouponTimeSlot {
    DateTime startsAt{};
    DateTime endsAt{};

    const std::string& getStartsAt() const { return startsAt.text(); }
    const std::string& getEndsAt() const { return endsAt.text(); }

    /// The start second is inside, the end second is not.
    bool isInTimeRange(std::time_t t) const { return isInTimeSlotWithBuffer(t, 0); }
    bool isInTimeSlot(std::time_t t) const { return isInTimeRange(t); }
    /// Whether the window is running, or opens within `minutes`.
    bool isInTimeSlotWithBuffer(std::time_t t, int minutes) const;

    // Count-downs like "01:02:05", to the start and to the end. Once that has passed, each part is negative.
    std::string getFormattedComingSoonTime(std::time_t now = Clock::now()) const;
    std::string getFormattedTimeLeft(std::time_t now = Clock::now()) const;
};

}  // namespace LUM::Data
