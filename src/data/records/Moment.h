#pragma once

#include <ctime>
#include <vector>

namespace LUM::Data {

/// All that a time slot needs to know about an instant. A search gets one from `DataManager::momentAt` and tests
/// every slot against it.
struct Moment {
    std::time_t time = 0;
    int weekday = 0;                  ///< Local; 0 is Sunday.
    int secondOfDay = 0;              ///< By the local wall clock.
    std::vector<int> dateGroupIds{};  ///< The groups that hold the local date.

    bool isPublicHoliday() const { return !dateGroupIds.empty(); }
};

}  // namespace LUM::Data
