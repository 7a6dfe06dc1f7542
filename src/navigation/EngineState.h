#pragma once

#include "navigation/MapViewRef.h"
#include "navigation/Modes.h"
#include "navigation/NavigationConfig.h"
#include "navigation/PerVenue.h"
#include "navigation/PoiIndex.h"
#include "navigation/Trip.h"
#include "navigation/UserPosition.h"

namespace LUM {

/// How the map is being shown.
struct DisplayState {
    EngineMapMode mapMode = EngineMapMode::FollowMe;
    bool headingUp = false;
    bool overview = false;
    bool preview = false;  ///< The overview pages through the route floor by floor.
    bool awaitsRecenter = false;
    bool showsRoute = false;

    bool isNavigating() const { return mapMode == EngineMapMode::Navigation; }
};

/// What the parts of the navigation engine share.
struct EngineState {
    NavigationConfig config;
    BestPathMode bestPathMode = BestPathMode::AllPaths;
    DisplayState display;
    UserPosition user;
    Trip trip;
    MapViewRef view;
    PerVenue<PoiIndex> pois;
};

}  // namespace LUM
