#pragma once

#include <cmath>
#include <limits>

namespace LUM {

/// Cuts toward zero like a cast, but is defined for every input: a number out of range gives the nearest limit, and
/// "not a number" gives 0.
template <typename Integer>
Integer saturatingCast(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

}  // namespace LUM
