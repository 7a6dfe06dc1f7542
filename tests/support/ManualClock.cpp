/*
 * Replaces the program's time source and time zone, and gives both up again on destruction.
 */
#include "support/ManualClock.h"

#include <cstdlib>
#include <stdexcept>

#include "base/Clock.h"

namespace LUM::test {

ManualClock::ManualClock(const std::string& localTime, const char* timeZone) {
    // Comes before the time is set, since mktime reads the zone.
    setenv("TZ", timeZone, 1);
    tzset();
    set(localTime);
    Clock::setSource([this] { return now_; });
}

ManualClock::~ManualClock() {
    Clock::setSource({});
    unsetenv("TZ");
    tzset();
}

std::time_t ManualClock::at(const std::string& localTime) {
    std::tm fields{};
    if (!strptime(localTime.c_str(), "%Y-%m-%d %H:%M:%S", &fields)) throw std::invalid_argument(localTime);
    // Lets mktime find out whether summer time applies.
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

}  // namespace LUM::test
