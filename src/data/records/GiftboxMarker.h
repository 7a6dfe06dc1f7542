#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "data/records/CouponTimeSlot.h"
#include "data/records/DateTime.h"
#include "data/records/Marker.h"

namespace LUM::Data {

/// A marker that the user can walk to and play during its coupon windows.
struct GiftboxMarker : Marker {
    DateTime startTime{};  ///< With `endTime`, the play window.
    DateTime endTime{};
    std::vector<CouponTimeSlot> timeSlots{};
    bool zavClub = false;  ///< It is drawn with the club's animation.
    int countDown = 0;     ///< Minutes for which a coupon window is announced.
    DateTime visibleStartTime{};
    DateTime visibleEndTime{};

    const std::vector<CouponTimeSlot>& getTimeSlots() const { return timeSlots; }
    bool isZavClub() const { return zavClub; }
    int getCountDown() const { return countDown; }

    // The visible window and the play window include both their ends.
    bool isWithinVisibleTime(std::time_t t) const;
    bool isWithinStartEndTime(std::time_t t) const;
    bool isInSchedule(std::time_t t) const { return isWithinStartEndTime(t); }
    /// Seconds until the play window ends; negative afterwards.
    std::time_t getTimeLeft() const;

    bool isInTimeslots(std::time_t t) const;
    /// 1 while a coupon window is running, else 0.
    int getGiftBoxStatus() const;
    /// The count-down to the end of the running coupon window, or the empty text.
    std::string getFormattedTimeLeft() const;
    /// The count-down to the start of the first coupon window that is announced or running, or the empty text.
    std::string showComingSoonTime(bool& shown) const;
};

}  // namespace LUM::Data
