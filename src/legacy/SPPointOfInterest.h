#pragma once

#include <cstdint>

#include "route/Point.h"

namespace LUM {

/// The place of a proximity region.
class SPPointOfInterest {
public:
    SPPointOfInterest() = default;
    SPPointOfInterest(Point position, int floor, std::int64_t identity)
        : position_(position), floor_(floor), identity_(identity) {}

    Point getPosition() const { return position_; }
    /// A map id.
    int getFloor() const { return floor_; }
    std::int64_t getIdentity() const { return identity_; }

private:
    Point position_;
    int floor_ = 0;
    std::int64_t identity_ = 0;
};

}  // namespace LUM
