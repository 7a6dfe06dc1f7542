#pragma once

#include <chrono>

namespace LUM::test {

/// How long a test waits for another thread before it gives up. A test that passes never waits this long.
constexpr std::chrono::seconds kPatience{60};

/// Waits until a job has finished and delivers those that have. False if none is pending, or none ends in time.
bool finishNextJob();

/// Delivers jobs as they finish until none is pending, those started by completions included. Throws if one hangs.
void finishJobs();

}  // namespace LUM::test
