#pragma once

#include "legacy/MapMode.h"
#include "legacy/SPProximity.h"
#include "mapview/places/PointOfInterest.h"
#include "navigation/Hook.h"
#include "navigation/SPLocation.h"
#include "route/PathResult.h"

namespace LUM::legacy {

/// Where the view's events leave. A callback may call back into the view, or destroy it.
struct MapCallbacks {
    // Positioning
    Hook<double /*x*/, double /*y*/> indoorLocationUpdateCallback;
    Hook<> entryPointCallback;
    Hook<const SPLocation&> entryPathCallback;
    Hook<double /*x*/, double /*y*/> entryLiftDetectedCallback;  ///< Never fired.
    Hook<double /*x*/, double /*y*/> gpsLocationDetectedCallback;
    Hook<double /*degrees*/> compassUpdatedCallback;
    Hook<> iBeaconDetectedCallback;

    // The view
    Hook<int /*floorIndex*/> floorSwitchCallback;
    Hook<MapMode> mapModeChangedCallback;

    // Taps
    Hook<PointOfInterest*> selectedPointOfInterestRegionCallback;
    Hook<PointOfInterest*> selectedPointOfInterestPinCallback;
    Hook<> deselectPointOfInterestCallback;

    // The route
    Hook<const PathResult&> arrivalDestinationCallback;
    Hook<> rerouteCallback;  ///< The user has arrived, and walks away again.

    // Promotions
    Hook<const SPProximity&> proximityEnterRegionCallback;
    Hook<const SPProximity&> proximityExitRegionCallback;
    Hook<> dismissProximityCallback;
};

}  // namespace LUM::legacy
