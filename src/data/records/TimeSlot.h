#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "data/records/Moment.h"

namespace LUM::Data {

/// Hours within one day during which a path is open: on some weekdays, and on the public holidays of some date groups.
class TimeSlot {
public:
    TimeSlot() = default;
    TimeSlot(std::vector<int> dayOfWeek, std::vector<int> groupOfDates, std::string startsAt, std::string endsAt);

    /// 1 to 6 are Monday to Saturday; 0 and 7 are Sunday.
    const std::vector<int>& getDayOfWeek() const { return dayOfWeek_; }
    const std::vector<int>& getGroupOfDates() const { return groupOfDates_; }
    const std::string& getStartsAt() const { return startsAt_; }
    const std::string& getEndsAt() const { return endsAt_; }

    /// Whether the slot is open. On a public holiday only its date groups count, on other days only its weekdays.
    bool isInTimeSlot(const Moment& moment) const;
    bool isInTimeSlotIgnorePublicHoliday(const Moment& moment) const;
    /// Whether the slot ends in less than a quarter of an hour. A listed weekday counts even on a public holiday.
    bool willChangeEscalatorDirection(const Moment& moment) const;
    bool isInDayOfWeek(const Moment& moment) const;
    bool isInGroupOfDates(const Moment& moment) const;
    /// The start second is inside, the end second is not.
    bool isInTimeRange(const Moment& moment) const;

    // The same for a single question, by the date groups of the loaded venue.
    bool isInTimeSlot(std::time_t t) const;
    bool isInTimeSlotIgnorePublicHoliday(std::time_t t) const;
    bool willChangeEscalatorDirection(std::time_t t) const;
    bool isInDayOfWeek(std::time_t t) const;
    bool isInGroupOfDates(std::time_t t) const;
    bool isInTimeRange(std::time_t t) const;
    static bool isInPublicHoliday(std::time_t t);

    /// `timeOfDay` on the local date of `t`: "2019-3-7 08:30:00".
    static std::string formatTimeToFullDatetime(const std::string& timeOfDay, std::time_t t);

    /// An order for grouping: two slots tie only if they are open at the same times.
    bool operator<(const TimeSlot& other) const;

private:
    std::vector<int> dayOfWeek_;
    std::vector<int> groupOfDates_;
    std::string startsAt_;
    std::string endsAt_;
    int startSecond_ = 0;
    int endSecond_ = 0;
};

}  // namespace LUM::Data
