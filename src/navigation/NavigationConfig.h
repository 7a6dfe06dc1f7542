#pragma once

namespace LUM {

/// The navigation settings. Distances are metres unless noted, and counts are position updates.
struct NavigationConfig {
    float destinationThreshold = 5;  ///< The user has arrived with this much of the route left.
    float specialStepDistance = 5;   ///< An escalator, stairs or lift step begins this far ahead of it...
    float specialStepKeepCount = 3;  ///< ...and lasts for this many updates once it is farther away.
    float poiPushRadius = 20;
    float rerouteThreshold = 6;  ///< Farther than this is off the route.
    float offRouteCount = 5;     ///< Updates on a floor before leaving the route counts.
    float reserved1 = 7;
    float rerouteFilterCount = 5;         ///< Updates off the route, in a row, that are put down to noise.
    float passDestinationThreshold = 10;  ///< After arrival, this much route left means that the user went past.
    bool debugEnable = false;
    bool snapToPath = true;
    bool accuracyFromSnap = true;             ///< With `snapToPath`, the accuracy radius is the snapping distance.
    float navigationRecenterDelta = 100;      ///< Screen points of dragging that stop the map following the user.
    float navigationRecenterWaitingTime = 0;  ///< Seconds. Only the host reads it.
    float rerouteInterval = 7;                ///< Seconds between reroutes, at least.
    float staticMapJumpDistance = 10;
    float reserved2 = 20;
    float navigationTilt = -45;  ///< Degrees.
};

}  // namespace LUM
