#pragma once

#include <ctime>

namespace LUM::fuzz {

/// 2026-03-02 12:00:00 UTC, a Monday.
constexpr std::time_t kStartTime = 1772452800;

/// Readies the process for a fuzz target, once: the log keeps quiet, the time zone is UTC, the wall clock stands
/// still, and a host is plugged in whose texts are their keys and whose cipher hides nothing.
void prepareProcess();

/// Where the wall clock stands; it moves only when told to.
void setTime(std::time_t t);
void advanceTime(std::time_t seconds);
std::time_t time();

/// Stops the fuzzer with `what` when a property that should hold does not.
void require(bool holds, const char* what);

}  // namespace LUM::fuzz
