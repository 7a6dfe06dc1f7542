#pragma once

namespace LUM {

/// The settings of the legacy view.
struct MapConfig {
    // Floor-plan units.
    float arrivalDistance = 140;
    float offRouteDistance = 40;
    float leaveArrivalDistance = 180;  ///< A user who has arrived and steps back this far at most is offered a route.

    bool showPathDebug = true;
    bool showBeaconMarkers = true;
    bool showDebugDot = true;

    float panExitDistance = 60;     ///< Points. A gesture this long ends the navigation modes.
    float idleRecentreSeconds = 0;  ///< After a shorter one, the time until the view returns to the user.
};

}  // namespace LUM
