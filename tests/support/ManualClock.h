#pragma once

#include <ctime>
#include <string>

namespace LUM::test {

/// A wall clock that moves only when told to, and the time zone of the process, for as long as it lives.
/// Times are local and written "2026-03-02 09:30:00", which is a Monday.
class ManualClock {
public:
    explicit ManualClock(const std::string& localTime = "2026-03-02 12:00:00", const char* timeZone = "UTC");
    ~ManualClock();

    void set(const std::string& localTime) { now_ = at(localTime); }
    void advance(int seconds) { now_ += seconds; }

    static std::time_t at(const std::string& localTime);

private:
    std::time_t now_;
};

}  // namespace LUM::test
