/*
 * Holds the id, floor, coordinates, zoom limits and stacking order shared by map items as plain
 * fields with getters. Every field starts at 0, so an unset value cannot be told from a real 0.
 */
#pragma once

namespace LUM::Data {

/// The place and the visibility of anything that lies on a floor.
struct CommonMapModel {
    int id = 0;
    int mapId = 0;
    float x = 0;
    float y = 0;
    float z = 0;
    float mapLat = 0;
    float mapLng = 0;
    float mapZoomMin = 0;
    float mapZoomMax = 0;
    int zIndex = 0;

    int getId() const { return id; }
    int getMapId() const { return mapId; }
    float getX() const { return x; }
    float getY() const { return y; }
    float getZ() const { return z; }
    float getMapLat() const { return mapLat; }
    float getMapLng() const { return mapLng; }
    float getMapZoomMin() const { return mapZoomMin; }
    float getMapZoomMax() const { return mapZoomMax; }
    int getZIndex() const { return zIndex; }
};

}  // namespace LUM::Data
