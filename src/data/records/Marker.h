#pragma once

#include <string>

#include "data/records/LocalizedText.h"

namespace LUM::Data {

/// A text or picture drawn on a floor.
struct Marker {
    int id = 0;
    int mapId = 0;
    float x = 0;
    float y = 0;
    float z = 0;
    float mapZoomMin = 0;  ///< It shows between these two map scales.
    float mapZoomMax = 0;
    int zIndex = 0;
    LocalizedText content{};
    LocalizedText image{};
    bool responsive = false;  ///< It scales and turns with the map.
    bool status = false;      ///< It is active.

    int getId() const { return id; }
    int getMapId() const { return mapId; }
    float getX() const { return x; }
    float getY() const { return y; }
    float getZ() const { return z; }
    float getMapZoomMin() const { return mapZoomMin; }
    float getMapZoomMax() const { return mapZoomMax; }
    int getZIndex() const { return zIndex; }
    const std::string& getContent(int languageId) const { return textIn(content, languageId); }
    const std::string& getImage(int languageId) const { return textIn(image, languageId); }
    bool isResponsive() const { return responsive; }
    bool getStatus() const { return status; }

    void setMapZoomMin(float scale) { mapZoomMin = scale; }
    void setMapZoomMax(float scale) { mapZoomMax = scale; }
};

}  // namespace LUM::Data
