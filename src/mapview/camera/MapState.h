/*
 * Carries a remembered view as plain values: the setters store what they are given, unchecked. A
 * new one has a default `ViewCoord`, whose constructor asks the director for the window size to
 * centre its pivot.
 */
#pragma once

#include "mapview/camera/ViewCoord.h"

namespace LUM {

/// A view of the map to come back to.
class MapState {
public:
    int getSelectedPOIIdentity() const { return selectedPoiId_; }
    void setSelectedPOIIdentity(int id) { selectedPoiId_ = id; }
    const ViewCoord& getMapCoord() const { return coord_; }
    void setMapCoord(const ViewCoord& coord) { coord_ = coord; }
    int getMapId() const { return mapId_; }
    void setMapId(int id) { mapId_ = id; }
    bool isIndoor() const { return indoor_; }
    void setIndoor(bool indoor) { indoor_ = indoor; }

private:
    int selectedPoiId_ = 0;
    ViewCoord coord_;
    int mapId_ = 0;
    bool indoor_ = false;
};

}  // namespace LUM
