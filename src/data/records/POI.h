#pragma once

#include <string>
#include <vector>

#include "data/records/LocalizedText.h"

namespace LUM::Data {

/// A point of interest.
struct POI {
    int id = 0;
    int mapId = 0;
    LocalizedText name{};
    LocalizedText location{};
    float x = 0;
    float y = 0;
    float z = 0;
    float mapLat = 0;
    float mapLng = 0;
    float mapZoomMin = 0;  ///< It shows between these two map scales.
    float mapZoomMax = 0;
    int poiCategoryId = 0;
    int zIndex = 0;
    std::string markerImage{};
    std::string image{};
    bool notCovered = false;
    LocalizedText lastStepMessage{};
    std::vector<int> nodeIds{};  ///< Its entrances. A route search runs to each.
    std::string poiSubCatLink{};
    int type = 0;
    int poiSubCatId = 0;

    int getId() const { return id; }
    int getMapId() const { return mapId; }
    const LocalizedText& getName() const { return name; }
    const LocalizedText& getLocation() const { return location; }
    float getX() const { return x; }
    float getY() const { return y; }
    float getZ() const { return z; }
    float getMapLat() const { return mapLat; }
    float getMapLng() const { return mapLng; }
    float getMapZoomMin() const { return mapZoomMin; }
    float getMapZoomMax() const { return mapZoomMax; }
    int getPoiCategoryId() const { return poiCategoryId; }
    int getZIndex() const { return zIndex; }
    const std::string& getMarkerImage() const { return markerImage; }
    const std::string& getImage() const { return image; }
    bool isNotCovered() const { return notCovered; }
    const LocalizedText& getlastStepMessage() const { return lastStepMessage; }
    const std::vector<int>& getNodeIds() const { return nodeIds; }
    const std::string& getPoiSubCatLink() const { return poiSubCatLink; }
    int getType() const { return type; }
    int getPoiSubCatId() const { return poiSubCatId; }
};

}  // namespace LUM::Data
