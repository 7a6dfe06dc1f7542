#pragma once

#include <utility>
#include <vector>

#include "data/records/Path.h"

namespace LUM::Data {

/// A point of the walkable network.
struct Node {
    int id = 0;
    int mapId = 0;
    std::vector<int> poiIDs{};
    float x = 0;
    float y = 0;
    float z = 0;
    int status = 0;
    std::vector<Path> paths{};  ///< Those that start here.

    int getId() const { return id; }
    int getMapId() const { return mapId; }
    const std::vector<int>& getPoiIDs() const { return poiIDs; }
    float getX() const { return x; }
    float getY() const { return y; }
    float getZ() const { return z; }
    int getStatus() const { return status; }
    const std::vector<Path>& getPaths() const { return paths; }
    void setPaths(std::vector<Path> list) { paths = std::move(list); }
};

}  // namespace LUM::Data
