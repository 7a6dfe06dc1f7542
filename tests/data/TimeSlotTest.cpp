/*
 * Asks time slots whether they are open at given moments, with weekdays, public holidays and time
 * of day all taking part. The slots hold only weekdays, holiday group ids and two times; the
 * holiday dates come from the venue loaded in the shared DataManager. The fixture therefore loads
 * its date groups before each test, which also undoes what a test loaded itself.
 */
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/records/TimeSlot.h"
#include "support/ManualClock.h"

namespace LUM::test {
namespace {

using Data::TimeSlot;

//      March 2026
//   Mo Tu We Th Fr Sa Su
//    2  3  4  5  6  7  8      The 3rd and the 4th are public holidays.
class TimeSlots : public testing::Test {
protected:
    // Two groups share the id 2, and a slot naming 2 gets the dates of both. The unreadable date
    // is passed over without spoiling the one after it, and "2026-3-4" works without leading
    // zeros.
    TimeSlots() {
        DataManager::getInstance()->parseJson(R"({"date_groups":[{"id":1,"dates":["nonsense","2026-03-03"]},
                                                  {"id":2,"dates":["2026-12-25"]},{"id":2,"dates":["2026-3-4"]}]})");
    }

    static std::time_t march(const std::string& dayAndTime) { return ManualClock::at("2026-03-" + dayAndTime); }

    ManualClock clock_;
};

TEST_F(TimeSlots, OpenByWeekdayHolidayAndTimeOfDay) {
    const TimeSlot weekdays({1, 2, 3, 4, 5}, {}, "07:00:00", "10:00:00");
    const TimeSlot holidays({}, {2}, "07:00:00", "10:00:00");
    const auto onDay = [](int day) { return TimeSlot({day}, {}, "07:00:00", "10:00:00"); };
    const auto monday = [](const char* from, const char* to) { return TimeSlot({1}, {}, from, to); };
    // The start belongs to a slot and the end does not. A weekday slot stays shut on Tuesday the
    // 3rd because of the holiday, and a slot for group 2 stays shut too because that day is in
    // group 1. Both 0 and 7 mean Sunday, but -1 does not wrap to Saturday. Slots do not run past
    // midnight: 22:00 to 02:00 is open at neither 23:00 nor 01:00.
    const struct {
        TimeSlot slot;
        const char* when;
        bool open;
    } cases[] = {
        {weekdays, "02 06:59:59", false},
        {weekdays, "02 07:00:00", true},
        {weekdays, "02 09:59:59", true},
        {weekdays, "02 10:00:00", false},
        {weekdays, "07 08:00:00", false},
        {weekdays, "03 08:00:00", false},
        {holidays, "03 08:00:00", false},
        {holidays, "04 08:00:00", true},
        {holidays, "04 10:00:00", false},
        {holidays, "05 08:00:00", false},
        {onDay(0), "08 08:00:00", true},
        {onDay(7), "08 08:00:00", true},
        {onDay(-1), "07 08:00:00", false},
        {monday("22:00:00", "02:00:00"), "02 23:00:00", false},
        {monday("22:00:00", "02:00:00"), "02 01:00:00", false},
        {monday("00:00:00", "24:00:00"), "02 01:00:00", false},
        {monday("00:00:00", "30:00:00"), "02 01:00:00", false},
        {monday("08:30", "09:00"), "02 08:29:59", false},
        {monday("08:30", "09:00"), "02 08:30:00", true},
        {monday("", "09:00"), "02 00:00:00", true},
        {monday("", ""), "02 00:00:00", false},
    };
    for (const auto& [slot, when, open] : cases) {
        EXPECT_EQ(slot.isInTimeSlot(march(when)), open) << slot.getStartsAt() << "-" << slot.getEndsAt() << " " << when;
    }
    // With holidays ignored only the weekday list counts: Tuesday is open again, and a slot
    // without weekdays is never open.
    EXPECT_TRUE(weekdays.isInTimeSlotIgnorePublicHoliday(march("03 08:00:00")));
    EXPECT_FALSE(holidays.isInTimeSlotIgnorePublicHoliday(march("04 08:00:00")));
}

TEST_F(TimeSlots, AnEscalatorTurnsInTheLastQuarterOfAnHour) {
    // Only the end matters, so 17:50 counts although the slot starts at 17:55. Exactly 900 seconds
    // before the end is still too early, 899 is not. The 3rd qualifies as a Tuesday in spite of
    // the holiday, the 4th through group 2.
    const TimeSlot slot({1, 2}, {2}, "17:55:00", "18:00:00");
    const struct {
        const char* when;
        bool turns;
    } cases[] = {
        {"02 17:45:00", false}, {"02 17:45:01", true}, {"02 17:59:59", true},  {"02 18:00:00", false},
        {"03 17:50:00", true},  {"04 17:50:00", true}, {"05 17:50:00", false},
    };
    for (const auto& [when, turns] : cases) EXPECT_EQ(slot.willChangeEscalatorDirection(march(when)), turns) << when;
}

TEST_F(TimeSlots, HolidaysAreThoseOfTheCurrentVenue) {
    EXPECT_TRUE(TimeSlot::isInPublicHoliday(march("03 23:59:59")));
    // The new venue replaces the earlier holidays, so the 3rd is an ordinary day from here on.
    DataManager::getInstance()->parseJson(R"({"date_groups":[{"dates":["2026-02-30"]}]})");
    EXPECT_FALSE(TimeSlot::isInPublicHoliday(march("03 23:59:59")));
    EXPECT_TRUE(TimeSlot::isInPublicHoliday(march("02 00:00:00"))) << "30 February rolls over";
}

TEST_F(TimeSlots, FollowTheWallClockInSummerToo) {
    // Central European rules: one hour ahead of UTC in winter, two in summer.
    const ManualClock zone("2026-07-06 12:00:00", "CET-1CEST,M3.5.0,M10.5.0/3");
    // On the July Monday 00:30 is 22:30 on Sunday in UTC, so working in UTC or with a fixed winter
    // offset would pick the wrong day.
    const TimeSlot slot({1}, {}, "00:30:00", "10:00:00");
    for (const std::string monday : {"2026-01-05", "2026-07-06"}) {
        SCOPED_TRACE(monday);
        EXPECT_FALSE(slot.isInTimeSlot(ManualClock::at(monday + " 00:29:59")));
        EXPECT_TRUE(slot.isInTimeSlot(ManualClock::at(monday + " 00:30:00")));
        EXPECT_FALSE(slot.isInTimeSlot(ManualClock::at(monday + " 10:00:00")));
        EXPECT_TRUE(slot.willChangeEscalatorDirection(ManualClock::at(monday + " 09:50:00")));
    }
    // The date comes from the second argument, without leading zeros, and the time text is kept as
    // it is.
    EXPECT_EQ(TimeSlot::formatTimeToFullDatetime("08:30:00", march("07 00:10:00")), "2026-3-7 08:30:00");
}

}  // namespace
}  // namespace LUM::test
