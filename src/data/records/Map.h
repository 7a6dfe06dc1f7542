#pragma once

#include <string>
#include <vector>

#include "data/records/Device.h"
#include "data/records/POI.h"

namespace LUM::Data {

/// One floor of the venue.
struct Map {
    int id = 0;
    std::string name{};
    int width = 0;   ///< Floor-plan units. The tile rows are counted along it.
    int height = 0;  ///< Floor-plan units. The tile columns are counted along it.
    int tileSize = 0;
    std::string backgroundColor{};  ///< Such as "#000000".
    double mapZoomMax = 0;
    double mapZoomMin = 0;
    std::vector<std::string> duplicatedTileIds{};
    std::string updatedAt{};
    std::string tileVersion{};
    bool staticMap = false;
    bool defaultMap = false;
    double mapZoomDefault = 0;
    int mapDefaultLocationX = 0;
    int mapDefaultLocationY = 0;

    int getId() const { return id; }
    const std::string& getName() const { return name; }
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    int getTileSize() const { return tileSize; }
    const std::string& getBackgroundColor() const { return backgroundColor; }
    double getMapZoomMax() const { return mapZoomMax; }
    double getMapZoomMin() const { return mapZoomMin; }
    const std::vector<std::string>& getDuplicatedTileIds() const { return duplicatedTileIds; }
    const std::string& getTileVersion() const { return tileVersion; }
    bool isStaticMap() const { return staticMap; }
    bool isDefault() const { return defaultMap; }
    double getMapZoomDefault() const { return mapZoomDefault; }
    int getMapDefaultLocationX() const { return mapDefaultLocationX; }
    int getMapDefaultLocationY() const { return mapDefaultLocationY; }

    // What the loaded venue has on this floor, in document order.
    std::vector<Device> getDevices() const;
    std::vector<POI> getPOIs() const;
};

}  // namespace LUM::Data
