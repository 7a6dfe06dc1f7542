#pragma once

#include <cmath>

namespace stage {

/// Whether a sum of frame times has got to a moment. Three frames of 0.1F fall just short of 0.3F, and that must not
/// cost a fourth.
constexpr bool hasReached(double seconds, double moment) {
    constexpr double kRoundingSeconds = 1e-5;
    return seconds + kRoundingSeconds >= moment;
}

/// What is left after all whole periods. It is a hair below 0 when the last of them only counts by `hasReached`.
inline double remainderAfterPeriods(double seconds, double period) {
    if (period <= 0) return 0;
    const double rest = std::fmod(seconds, period);
    return hasReached(rest, period) ? rest - period : rest;
}

}  // namespace stage
