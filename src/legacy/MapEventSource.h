/*
 * Stores the callbacks and passes each new one on to a second source, if `relay` names one. The
 * public setters only choose a member; the private `set` does the storing and relaying.
 * `copyCallbacksTo` brings another source up to date in one go, including callbacks set before it
 * was there.
 */
#pragma once

#include <functional>
#include <utility>

#include "legacy/MapCallbacks.h"

namespace LUM::legacy {

/// The callback setters, which the scene and its node have alike. See `MapCallbacks`. Each keeps its own copy of
/// every callback, so that one set on the node leaves the scene's as it was.
class MapEventSource {
public:
    template <typename... Arguments>
    using Callback = std::function<void(Arguments...)>;

    virtual ~MapEventSource() = default;

    // The node passes x and y after each update that it accepts, last of the callbacks for that
    // update.
    void setIndoorLocationUpdateCallBack(Callback<double, double> callback) {
        set(&MapCallbacks::indoorLocationUpdateCallback, std::move(callback));
    }
    void setEntryPointCallBack(Callback<> callback) { set(&MapCallbacks::entryPointCallback, std::move(callback)); }
    void setEntryPathCallback(Callback<const SPLocation&> callback) {
        set(&MapCallbacks::entryPathCallback, std::move(callback));
    }
    void setEntryLiftDetectedCallback(Callback<double, double> callback) {
        set(&MapCallbacks::entryLiftDetectedCallback, std::move(callback));
    }
    void setGPSLocationDetectedCallback(Callback<double, double> callback) {
        set(&MapCallbacks::gpsLocationDetectedCallback, std::move(callback));
    }
    // The node passes the heading with its fixed offset applied and whole turns removed, and skips
    // readings that are not finite.
    void setCompassUpdatedCallback(Callback<double> callback) {
        set(&MapCallbacks::compassUpdatedCallback, std::move(callback));
    }
    // It has no arguments; the node fills `getBeacons` before the call.
    void setiBeaconDetectedCallback(Callback<> callback) {
        set(&MapCallbacks::iBeaconDetectedCallback, std::move(callback));
    }
    void setFloorSwitchCallback(Callback<int> callback) {
        set(&MapCallbacks::floorSwitchCallback, std::move(callback));
    }
    void setMapModeChangedCallback(Callback<MapMode> callback) {
        set(&MapCallbacks::mapModeChangedCallback, std::move(callback));
    }
    void setSelectedPointOfInterestRegionCallback(Callback<PointOfInterest*> callback) {
        set(&MapCallbacks::selectedPointOfInterestRegionCallback, std::move(callback));
    }
    void setSelectedPointOfInterestPinCallback(Callback<PointOfInterest*> callback) {
        set(&MapCallbacks::selectedPointOfInterestPinCallback, std::move(callback));
    }
    // Spelt differently from the member it sets, `deselectPointOfInterestCallback`. The node calls
    // it for a tap that hits no point.
    void setDiselectPointOfInterestCallback(Callback<> callback) {
        set(&MapCallbacks::deselectPointOfInterestCallback, std::move(callback));
    }
    // The node passes a temporary copy of its route, so a callback that needs it later has to copy
    // it.
    void setArrivalDestinationCallback(Callback<const PathResult&> callback) {
        set(&MapCallbacks::arrivalDestinationCallback, std::move(callback));
    }
    void setRerouteCallback(Callback<> callback) { set(&MapCallbacks::rerouteCallback, std::move(callback)); }
    // Not called again for the same region until an exit has been reported.
    void setProximityEnterRegionCallback(Callback<const SPProximity&> callback) {
        set(&MapCallbacks::proximityEnterRegionCallback, std::move(callback));
    }
    void setProximityExitRegionCallback(Callback<const SPProximity&> callback) {
        set(&MapCallbacks::proximityExitRegionCallback, std::move(callback));
    }
    void setDismissProximityCallback(Callback<> callback) {
        set(&MapCallbacks::dismissProximityCallback, std::move(callback));
    }

protected:
    const MapCallbacks& callbacks() const { return callbacks_; }
    /// Gets a copy of each callback that is set here; null for none.
    virtual MapEventSource* relay() const { return nullptr; }
    /// Gives `other` a copy of every callback.
    void copyCallbacksTo(MapEventSource& other) const { other.callbacks_ = callbacks_; }
    // Puts the defaults back, which also destroys the functions held there and whatever they
    // captured.
    static void dropCallbacksOf(MapEventSource& other) { other.callbacks_ = {}; }

private:
    // The types differ because a setter passes a `std::function`, while a relay passes on the
    // stored member.
    template <typename Member, typename Function>
    void set(Member MapCallbacks::*callback, Function function) {
        callbacks_.*callback = std::move(function);
        // Passes the stored member, since `function` has been moved from. The other source relays
        // in turn, so relays must not form a loop.
        if (MapEventSource* other = relay()) other->set(callback, callbacks_.*callback);
    }

    MapCallbacks callbacks_;
};

}  // namespace LUM::legacy
