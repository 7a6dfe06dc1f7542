#pragma once

#include <string>
#include <utility>

#include "legacy/SPPointOfInterest.h"
#include "route/Vertex.h"

namespace LUM {

/// The user has entered or left a region. The default one stands for no region.
class SPProximity {
public:
    static constexpr std::int64_t kNoIdentity = -1;

    SPProximity() = default;
    SPProximity(const SPPointOfInterest& region, std::string notification)
        : region_(region), notification_(std::move(notification)) {}

    SPPointOfInterest getPointOfInterest() const { return region_; }
    std::string getNotification() const { return notification_; }

private:
    SPPointOfInterest region_{{}, kNoFloor, kNoIdentity};
    std::string notification_;
};

}  // namespace LUM
