#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/Containers.h"

namespace LUM::legacy {

/// The picture that a point of interest shows while the user is in a proximity region.
struct PromotionPin {
    std::int64_t region;
    int poiId;
    std::string_view image;
    /// Such a pin takes taps, comes back with its close button when its floor does, and gives way to the point's own
    /// picture afterwards. The other kind is only a sign.
    bool isInteractive;
};

inline constexpr std::array<PromotionPin, 3> kPromotionPins{{
    {520, 121, "poi_pin_chicken@2x.png", true},
    {521, 125, "poi_pin_beer@2x.png", true},
    {524, 0, "poi_pin_beer@2x.png", false},
}};

/// Null for a point that no region promotes.
inline const PromotionPin* promotionPinOf(int poiId) {
    return findFirst(kPromotionPins, [poiId](const PromotionPin& pin) { return pin.poiId == poiId; });
}

}  // namespace LUM::legacy
