#pragma once

#include <string>

#include "data/records/MapDeviceType.h"

namespace LUM::Data {

/// A beacon or other fixed device.
struct Device {
    int id = 0;
    int mapId = 0;
    int deviceGroupId = 0;  ///< Promotions are tied to groups.
    float x = 0;
    float y = 0;
    float z = 0;
    int typeId = 0;
    int major = 0;
    int uuidIdentity = 0;
    std::string name{};
    int status = 0;

    int getId() const { return id; }
    int getMapId() const { return mapId; }
    int getDeviceGroupId() const { return deviceGroupId; }
    float getX() const { return x; }
    float getY() const { return y; }
    float getZ() const { return z; }
    int getTypeId() const { return typeId; }
    int getMajor() const { return major; }
    int getUUIDIdentity() const { return uuidIdentity; }
    const std::string& getName() const { return name; }
    int getStatus() const { return status; }

    // Looked up in the loaded venue; empty when it has none.
    std::string getUUIDString() const;
    MapDeviceType getType() const;
};

}  // namespace LUM::Data
