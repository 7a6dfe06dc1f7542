#pragma once

namespace LUM::Data {

/// A kind of device.
struct MapDeviceType {
    int id = 0;
    int threshold = 0;

    int getId() const { return id; }
    int getThreshold() const { return threshold; }
};

}  // namespace LUM::Data
