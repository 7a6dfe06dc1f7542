#pragma once

#include <ctime>
#include <unordered_map>
#include <vector>

#include "data/records/DateGroup.h"
#include "data/records/Moment.h"

namespace LUM {

/// Knows which of a venue's date groups hold a day.
class HolidayCalendar {
public:
    HolidayCalendar() = default;
    explicit HolidayCalendar(const std::vector<Data::DateGroup>& groups);

    Data::Moment momentAt(std::time_t t) const;

private:
    std::unordered_map<int, std::vector<int>> groupIdsByDay_;
};

}  // namespace LUM
