#pragma once

#include <string>
#include <vector>

#include <rapidjson/fwd.h>

#include "navigation/SPLocation.h"
#include "route/Point.h"

namespace LUM {

/// One reading of a beacon.
struct SPBeacon {
    static constexpr int kDefaultType = 12;
    static constexpr double kDefaultThreshold = 10;

    SPBeacon() = default;
    /// A beacon of the default type.
    SPBeacon(std::string uuid, int deviceId);
    /// A member that is missing or of another kind reads as zero, and the floor as none.
    explicit SPBeacon(const rapidjson::Value& object);

    std::string uuid;
    int deviceId = 0;
    double distance = 0;
    int rssi = 0;
    int beaconType = 0;
    double threshold = 0;
    bool usingForTrilateration = false;
    SPLocation location;
    std::vector<Point> outdoorPath;
};

}  // namespace LUM
