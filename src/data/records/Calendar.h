#pragma once

#include <ctime>

#include "data/records/Moment.h"

namespace LUM::Data {

/// Tells which date groups hold the day of an instant. The venue data plugs in the loaded venue's; until then no day
/// is a public holiday.
class Calendar {
public:
    Calendar() = default;
    Calendar(const Calendar&) = delete;
    Calendar& operator=(const Calendar&) = delete;
    virtual ~Calendar() = default;

    virtual Moment momentAt(std::time_t t) const;

    static const Calendar& current();
    /// Not owned; null unplugs.
    static void plugIn(Calendar* calendar);
};

}  // namespace LUM::Data
