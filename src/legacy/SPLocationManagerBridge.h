/*
 * Passes events from a positioning source to one listener for each kind of event. The listener
 * sets its callbacks with an owner, the source calls the `on` operations, and each of these hands
 * its arguments straight to the matching hook. No event is stored, so a callback set later does
 * not hear what came before. Apart from the hooks, the bridge only keeps a configuration and a
 * list of beacons for whoever asks.
 */
#pragma once

#include <utility>
#include <vector>

#include "base/Immortal.h"
#include "data/records/Device.h"
#include "legacy/SPLocationManagerConfig.h"
#include "legacy/SPProximity.h"
#include "navigation/Hook.h"
#include "navigation/SPBeacon.h"

namespace LUM {

/// Where a positioning source meets the legacy view. The source calls the `on` operations, on the rendering thread.
class SPLocationManagerBridge {
public:
    using Beacons = std::vector<SPBeacon>;

    // The types of an indoor location that the view acts on.
    static constexpr int kFix = 11;
    static constexpr int kEntryPath = 13;
    static constexpr int kOtherFix = 14;
    static constexpr int kEntryPoint = 16;

    static SPLocationManagerBridge* getInstance();

    // There is one shared instance, and a copy would have hooks of its own that the source does
    // not call.
    SPLocationManagerBridge(const SPLocationManagerBridge&) = delete;
    SPLocationManagerBridge& operator=(const SPLocationManagerBridge&) = delete;

    // The source runs by itself.
    void start() {}
    void stop() {}
    void onFail() {}

    void setConfig(const SPLocationManagerConfig& config) { config_ = config; }
    const SPLocationManagerConfig& getConfig() const { return config_; }
    // Not the beacons of the last transmission: `onDidTransmissionsUpdated` passes those on
    // without keeping them.
    const Beacons& getBeacons() const { return beacons_; }
    // Empties the list whatever devices are given.
    void setPromityUUIDsByDevices(const std::vector<Data::Device>& /*devices*/) { beacons_.clear(); }

    // The listener. Each callback replaces the last of its kind, and `owner` serves `clearCallbacksOf` alone.

    void setGPSLocationUpdatedCallback(Hook<const SPLocation&>::Function callback, const void* owner = nullptr) {
        gpsLocation_.set(owner, std::move(callback));
    }
    void setCompassUpdatedCallback(Hook<double>::Function callback, const void* owner = nullptr) {
        compass_.set(owner, std::move(callback));
    }
    void setLocationUpdatedCallback(Hook<int, const SPLocation&>::Function callback, const void* owner = nullptr) {
        location_.set(owner, std::move(callback));
    }
    void setTransmissionsUpdated(Hook<const Beacons&>::Function callback, const void* owner = nullptr) {
        transmissions_.set(owner, std::move(callback));
    }
    void setProximityEnterRegionCallback(Hook<const SPProximity&>::Function callback, const void* owner = nullptr) {
        proximityEnter_.set(owner, std::move(callback));
    }
    void setProximityExitRegionCallback(Hook<const SPProximity&>::Function callback, const void* owner = nullptr) {
        proximityExit_.set(owner, std::move(callback));
    }
    /// Leaves those that somebody else has set since.
    void clearCallbacksOf(const void* owner);

    // The source

    void onDidGPSLocationUpdated(const SPLocation& location) const { gpsLocation_(location); }
    void onDidCompassUpdated(double degrees) const { compass_(degrees); }
    // The type goes through unchecked, so the listener has to sort out the ones it does not act
    // on.
    void onDidLocationUpdated(int type, const SPLocation& location) const { location_(type, location); }
    void onDidTransmissionsUpdated(const Beacons& beacons) const { transmissions_(beacons); }
    void onInZone(const SPProximity& proximity) const { proximityEnter_(proximity); }
    void onOutZone(const SPProximity& proximity) const { proximityExit_(proximity); }

private:
    // `Immortal` has to reach the private constructor.
    friend class Immortal<SPLocationManagerBridge>;
    SPLocationManagerBridge() = default;

    // A new kind of event needs a hook here, a setter, an `on` operation and a line in
    // `clearCallbacksOf`.
    Hook<const SPLocation&> gpsLocation_;
    Hook<double> compass_;
    Hook<int, const SPLocation&> location_;
    Hook<const Beacons&> transmissions_;
    Hook<const SPProximity&> proximityEnter_;
    Hook<const SPProximity&> proximityExit_;
    SPLocationManagerConfig config_;
    Beacons beacons_;
};

// Shorthand for the same instance as `getInstance`.
inline SPLocationManagerBridge& positioningBridge() {
    return *SPLocationManagerBridge::getInstance();
}

}  // namespace LUM
