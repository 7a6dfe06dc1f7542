#include "data/records/TimeSlot.h"

#include <tuple>
#include <utility>

#include "base/Containers.h"
#include "base/Text.h"
#include "data/records/Calendar.h"
#include "data/records/LocalTime.h"

namespace LUM::Data {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kFirstCalendarYear = 1900;
constexpr int kEscalatorNoticeSeconds = 15 * kSecondsPerMinute;

}  // namespace

TimeSlot::TimeSlot(std::vector<int> dayOfWeek, std::vector<int> groupOfDates, std::string startsAt, std::string endsAt)
    : dayOfWeek_(std::move(dayOfWeek)),
      groupOfDates_(std::move(groupOfDates)),
      startsAt_(std::move(startsAt)),
      endsAt_(std::move(endsAt)),
      startSecond_(readTimeOfDay(startsAt_)),
      endSecond_(readTimeOfDay(endsAt_)) {}

bool TimeSlot::isInTimeSlot(const Moment& moment) const {
    return isInTimeRange(moment) && (moment.isPublicHoliday() ? isInGroupOfDates(moment) : isInDayOfWeek(moment));
}

bool TimeSlot::isInTimeSlotIgnorePublicHoliday(const Moment& moment) const {
    return isInTimeRange(moment) && isInDayOfWeek(moment);
}

bool TimeSlot::willChangeEscalatorDirection(const Moment& moment) const {
    const int secondsLeft = endSecond_ - moment.secondOfDay;
    const bool endsSoon = secondsLeft > 0 && secondsLeft < kEscalatorNoticeSeconds;
    return endsSoon && (isInGroupOfDates(moment) || isInDayOfWeek(moment));
}

bool TimeSlot::isInDayOfWeek(const Moment& moment) const {
    return anyOf(dayOfWeek_, [&](int day) { return day % kDaysPerWeek == moment.weekday; });
}

bool TimeSlot::isInGroupOfDates(const Moment& moment) const {
    return anyOf(groupOfDates_, [&](int id) { return contains(moment.dateGroupIds, id); });
}

bool TimeSlot::isInTimeRange(const Moment& moment) const {
    return startSecond_ <= moment.secondOfDay && moment.secondOfDay < endSecond_;
}

// By the loaded venue's date groups

bool TimeSlot::isInTimeSlot(std::time_t t) const {
    return isInTimeSlot(Calendar::current().momentAt(t));
}

bool TimeSlot::isInTimeSlotIgnorePublicHoliday(std::time_t t) const {
    return isInTimeSlotIgnorePublicHoliday(Calendar::current().momentAt(t));
}

bool TimeSlot::willChangeEscalatorDirection(std::time_t t) const {
    return willChangeEscalatorDirection(Calendar::current().momentAt(t));
}

bool TimeSlot::isInDayOfWeek(std::time_t t) const {
    return isInDayOfWeek(Calendar::current().momentAt(t));
}

bool TimeSlot::isInGroupOfDates(std::time_t t) const {
    return isInGroupOfDates(Calendar::current().momentAt(t));
}

bool TimeSlot::isInTimeRange(std::time_t t) const {
    return isInTimeRange(Calendar::current().momentAt(t));
}

bool TimeSlot::isInPublicHoliday(std::time_t t) {
    return Calendar::current().momentAt(t).isPublicHoliday();
}

bool TimeSlot::operator<(const TimeSlot& other) const {
    return std::tie(startSecond_, endSecond_, dayOfWeek_, groupOfDates_) <
           std::tie(other.startSecond_, other.endSecond_, other.dayOfWeek_, other.groupOfDates_);
}

std::string TimeSlot::formatTimeToFullDatetime(const std::string& timeOfDay, std::time_t t) {
    const std::tm date = localFields(t);
    return formatString("%d-%d-%d %s", date.tm_year + kFirstCalendarYear, date.tm_mon + 1, date.tm_mday,
                        timeOfDay.c_str());
}

}  // namespace LUM::Data
