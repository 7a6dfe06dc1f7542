#pragma once

#include <optional>

#include "mapview/MapParts.h"
#include "mapview/Overview.h"

namespace LUM {

/// What a finger on the map does besides moving the camera. Only the first finger of an event counts.
class MapTouches {
public:
    MapTouches(MapParts& parts, Overview& overview) : parts_(parts), overview_(overview) {}

    void began(const stage::Touches& touches);
    void moved(const stage::Touch& touch);
    void ended(const stage::Touches& touches);

private:
    void moveDebugDot(const stage::Touch& touch) const;
    void tapFloorSwitch(const stage::Touch& touch);

    MapParts& parts_;
    Overview& overview_;
    std::size_t fingersDown_ = 0;
    std::optional<double> pressedAtSeconds_;  ///< Frame time. None when several fingers came down together.
};

}  // namespace LUM
