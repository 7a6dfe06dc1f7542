/*
 * Indexes the date groups by day number once, so that a moment needs a single hash lookup to find
 * its groups.
 */
#include "data/HolidayCalendar.h"

#include "data/records/LocalTime.h"

namespace LUM {

HolidayCalendar::HolidayCalendar(const std::vector<Data::DateGroup>& groups) {
    for (const Data::DateGroup& group : groups) {
        // A day in several groups collects their ids in list order. The key must number days as
        // dayNumber does, because momentAt looks them up with that.
        for (const std::string& date : group.getDates()) groupIdsByDay_[Data::readDate(date)].push_back(group.getId());
    }
}

Data::Moment HolidayCalendar::momentAt(std::time_t t) const {
    const std::tm local = Data::localFields(t);
    Data::Moment moment = Data::localMoment(t, local);
    const auto holiday = groupIdsByDay_.find(Data::dayNumber(local));
    if (holiday != groupIdsByDay_.end()) moment.dateGroupIds = holiday->second;
    return moment;
}

}  // namespace LUM
