#pragma once

#include <ctime>
#include <functional>

/// The one place where the wall clock is read.
namespace LUM::Clock {

/// Whole seconds since 1970-01-01 00:00:00 UTC.
std::time_t now();

/// Makes `now` ask `source`; an empty one brings the system's clock back.
void setSource(std::function<std::time_t()> source);

}  // namespace LUM::Clock
