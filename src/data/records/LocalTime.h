#pragma once

#include <ctime>
#include <string>

#include "data/records/Moment.h"

// The calendar of the process's time zone. A text is read up to its first mismatch, and what it lacks counts as 0.

namespace LUM::Data {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

std::tm localFields(std::time_t t);

/// The instant `t`, whose `localFields` are `local`, on a day that no date group holds.
Moment localMoment(std::time_t t, const std::tm& local);

/// The time that the wall clock shows, as seconds after 00:00:00.
int secondOfDay(const std::tm& fields);

/// The date as days after 1970-01-01. A day past its month's end rolls into the next month.
int dayNumber(const std::tm& fields);

/// The `secondOfDay` of a text like "08:30:00".
int readTimeOfDay(const std::string& text);

/// The `dayNumber` of a text like "2026-12-25".
int readDate(const std::string& text);

/// The instant of a text like "2026-12-25 08:30:00".
std::time_t readDateTime(const std::string& text);

}  // namespace LUM::Data
