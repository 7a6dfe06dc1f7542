#include "mapview/camera/ScaleLimits.h"

#include <algorithm>

namespace LUM {
namespace {

// Beyond these the arithmetic of a view, which multiplies and divides by its scale, could overflow.
constexpr float kSmallestScale = 1e-6F;
constexpr float kLargestScale = 1e6F;

}  // namespace

bool ScaleLimits::isUsable(float scale) {
    return scale >= kSmallestScale && scale <= kLargestScale;
}

void ScaleLimits::setLowest(float scale) {
    if (isUsable(scale)) lowest_ = scale;
}

void ScaleLimits::setHighest(float scale) {
    if (isUsable(scale)) highest_ = scale;
}

void ScaleLimits::setLowestInOverview(float scale) {
    if (isUsable(scale)) lowestInOverview_ = scale;
}

float ScaleLimits::clamp(float wanted, bool inOverview) const {
    if (wanted > lowest_) return std::min(wanted, highest_);
    if (!inOverview) return lowest_;
    if (wanted >= std::max(lowestInOverview_, kSmallestScale)) return wanted;
    return lowestInOverview_ > 0 ? lowestInOverview_ : lowest_;
}

}  // namespace LUM
