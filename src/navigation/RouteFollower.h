#pragma once

#include "navigation/EngineState.h"
#include "navigation/NavigationHooks.h"
#include "navigation/PushBanner.h"
#include "navigation/RerouteGate.h"
#include "navigation/RoutePlanner.h"
#include "navigation/StepReporter.h"

namespace LUM {

/// Takes the host's position fixes, and follows the user along the trip's route to arrival.
class RouteFollower {
public:
    RouteFollower(EngineState& state, const NavigationHooks& hooks, RoutePlanner& planner, StepReporter& reporter)
        : state_(state), hooks_(hooks), planner_(planner), reporter_(reporter) {}

    void onFix(BeaconType type, SPLocation fix);

    /// Unless forced, this is one request to the `RerouteGate`.
    void reroute(bool force);
    void resetRerouteGate() { gate_ = {}; }

    void checkStaticMap(BeaconType type) const;
    void updatePushBanner() { pushBanner_.update(state_); }

private:
    void announceBeacon(BeaconType type, const SPLocation& fix);
    Point placeOf(const SPLocation& fix, bool maySnap);
    void navigate(BeaconType type, const SPLocation& fix, Point place);

    // These move the user's vertex, and give the fix's distance from the route in floor-plan units.
    float track(BeaconType type, const SPLocation& fix, Point place);
    float walkOnFloor(const SPLocation& fix);
    float changeFloor(const SPLocation& fix, Point place);

    void advanceTo(const RoutePlace& place, int mapId);
    bool isOffRoute(float distance) const;
    void checkOffRoute(float distance);
    void updateSpecialStep();
    void updateArrival(BeaconType type, int mapId);

    bool passesGate();
    void replaceRoute();

    EngineState& state_;
    const NavigationHooks& hooks_;
    RoutePlanner& planner_;
    StepReporter& reporter_;
    RerouteGate gate_;
    PushBanner pushBanner_;
    Point floorChangePoint_;
};

}  // namespace LUM
