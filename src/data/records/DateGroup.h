#pragma once

#include <string>
#include <vector>

namespace LUM::Data {

/// Dates on which some paths keep other hours. Any date of any group is a public holiday.
struct DateGroup {
    int id = 0;
    std::vector<std::string> dates{};  ///< Each like "2026-12-25".

    int getId() const { return id; }
    const std::vector<std::string>& getDates() const { return dates; }
};

}  // namespace LUM::Data
