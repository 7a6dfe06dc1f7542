/*
 * Converts between instants, calendar fields and texts. The readers parse into zeroed fields and
 * then reduce them to seconds of the day, a day number or, through the process's time zone, an
 * instant.
 */
#include "data/records/LocalTime.h"

#include "base/Text.h"

namespace LUM::Data {
namespace {

constexpr int kHoursPerDay = 24;
constexpr int kSecondsPerDay = kHoursPerDay * kSecondsPerHour;
constexpr int kZoneDecidesDaylightSaving = -1;

std::tm readFields(const std::string& text, const char* format) {
    std::tm fields{};
    strptime(text.c_str(), format, &fields);
    return fields;
}

}  // namespace

std::tm localFields(std::time_t t) {
    tzset();  // localtime_r need not notice by itself that the zone has changed.
    std::tm fields{};
    localtime_r(&t, &fields);
    return fields;
}

Moment localMoment(std::time_t t, const std::tm& local) {
    return {t, local.tm_wday, secondOfDay(local)};
}

int secondOfDay(const std::tm& fields) {
    return fields.tm_hour * kSecondsPerHour + fields.tm_min * kSecondsPerMinute + fields.tm_sec;
}

int dayNumber(const std::tm& fields) {
    // Only the date is carried over, and timegm takes it as UTC, so each day has 86400 seconds
    // even where the local clock changes. 1970-01-02 gives 1.
    std::tm midnight{};
    midnight.tm_year = fields.tm_year;
    midnight.tm_mon = fields.tm_mon;
    midnight.tm_mday = fields.tm_mday;
    return static_cast<int>(timegm(&midnight) / kSecondsPerDay);
}

int readTimeOfDay(const std::string& text) {
    // strptime would take the 3 of "30:00" for the hour.
    if (leadingInt(text.substr(0, 2)) >= kHoursPerDay) return 0;
    return secondOfDay(readFields(text, " %H:%M:%S"));
}

int readDate(const std::string& text) {
    return dayNumber(readFields(text, "%Y-%m-%d"));
}

std::time_t readDateTime(const std::string& text) {
    std::tm fields = readFields(text, "%Y-%m-%d %H:%M:%S");
    // A negative value makes mktime work out whether daylight saving applies; the 0 left by
    // readFields would claim standard time and shift summer texts by the offset.
    fields.tm_isdst = kZoneDecidesDaylightSaving;
    return std::mktime(&fields);
}

}  // namespace LUM::Data
