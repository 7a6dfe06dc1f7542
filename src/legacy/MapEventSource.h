#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "legacy/MapCallbacks.h"

namespace LUM::legacy {

/// The callback setters, which the scene and its node have alike. See `MapCallbacks`.
class MapEventSource {
public:
    template <typename... Arguments>
    using Callback = std::function<void(Arguments...)>;

    void setIndoorLocationUpdateCallBack(Callback<double, double> callback) {
        callbacks_->indoorLocationUpdateCallback = std::move(callback);
    }
    void setEntryPointCallBack(Callback<> callback) { callbacks_->entryPointCallback = std::move(callback); }
    void setEntryPathCallback(Callback<const SPLocation&> callback) {
        callbacks_->entryPathCallback = std::move(callback);
    }
    void setEntryLiftDetectedCallback(Callback<double, double> callback) {
        callbacks_->entryLiftDetectedCallback = std::move(callback);
    }
    void setGPSLocationDetectedCallback(Callback<double, double> callback) {
        callbacks_->gpsLocationDetectedCallback = std::move(callback);
    }
    void setCompassUpdatedCallback(Callback<double> callback) {
        callbacks_->compassUpdatedCallback = std::move(callback);
    }
    void setiBeaconDetectedCallback(Callback<> callback) { callbacks_->iBeaconDetectedCallback = std::move(callback); }
    void setFloorSwitchCallback(Callback<int> callback) { callbacks_->floorSwitchCallback = std::move(callback); }
    void setMapModeChangedCallback(Callback<MapMode> callback) {
        callbacks_->mapModeChangedCallback = std::move(callback);
    }
    void setSelectedPointOfInterestRegionCallback(Callback<PointOfInterest*> callback) {
        callbacks_->selectedPointOfInterestRegionCallback = std::move(callback);
    }
    void setSelectedPointOfInterestPinCallback(Callback<PointOfInterest*> callback) {
        callbacks_->selectedPointOfInterestPinCallback = std::move(callback);
    }
    void setDiselectPointOfInterestCallback(Callback<> callback) {
        callbacks_->deselectPointOfInterestCallback = std::move(callback);
    }
    void setArrivalDestinationCallback(Callback<const PathResult&> callback) {
        callbacks_->arrivalDestinationCallback = std::move(callback);
    }
    void setRerouteCallback(Callback<> callback) { callbacks_->rerouteCallback = std::move(callback); }
    void setProximityEnterRegionCallback(Callback<const SPProximity&> callback) {
        callbacks_->proximityEnterRegionCallback = std::move(callback);
    }
    void setProximityExitRegionCallback(Callback<const SPProximity&> callback) {
        callbacks_->proximityExitRegionCallback = std::move(callback);
    }
    void setDismissProximityCallback(Callback<> callback) {
        callbacks_->dismissProximityCallback = std::move(callback);
    }

protected:
    const MapCallbacks& callbacks() const { return *callbacks_; }
    /// From now on, what is set on either holds for both.
    void shareCallbacksWith(MapEventSource& other) const { other.callbacks_ = callbacks_; }
    static void dropCallbacksOf(MapEventSource& other) { other.callbacks_ = std::make_shared<MapCallbacks>(); }

private:
    std::shared_ptr<MapCallbacks> callbacks_ = std::make_shared<MapCallbacks>();
};

}  // namespace LUM::legacy
