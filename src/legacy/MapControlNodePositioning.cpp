/*
 * Takes what the positioning bridge reports, stores the part the node needs and passes it on
 * through the callbacks. Fixes, headings and proximity events are stored before their callbacks
 * run, so a callback that reads the node's getters sees the new value. A region stays remembered
 * when its promotion is closed, and only an exit forgets it.
 */
#include <cmath>

#include "base/Log.h"
#include "legacy/MapControlNode.h"
#include "legacy/SPLocationManagerBridge.h"

namespace LUM {
namespace {

using Bridge = SPLocationManagerBridge;

constexpr double kCompassOffsetDegrees = -10;

}  // namespace

void MapControlNode::configLocationManager() {
    configBeacons();
    Bridge& bridge = positioningBridge();
    bridge.setTransmissionsUpdated([this](const Bridge::Beacons& beacons) { onBeacons(beacons); }, this);
    bridge.setLocationUpdatedCallback([this](int type, const SPLocation& at) { onIndoorLocationUpdate(type, at); },
                                      this);
    bridge.setGPSLocationUpdatedCallback(
        [this](const SPLocation& at) { callbacks().gpsLocationDetectedCallback(at.x, at.y); }, this);
    bridge.setCompassUpdatedCallback([this](double degrees) { onCompassReading(degrees); }, this);
    bridge.setProximityEnterRegionCallback([this](const SPProximity& event) { onProximityEnter(event); }, this);
    bridge.setProximityExitRegionCallback([this](const SPProximity& event) { onProximityExit(event); }, this);
    bridge.start();
}

void MapControlNode::onBeacons(const std::vector<SPBeacon>& beacons) {
    beacons_ = beacons;
    // A device heard before keeps its entry as it is, and a new one gets a null marker.
    for (const SPBeacon& beacon : beacons_) beaconNodes_.try_emplace(beacon.deviceId);
    callbacks().iBeaconDetectedCallback();
}

void MapControlNode::onIndoorLocationUpdate(int type, SPLocation location) {
    const bool isFix = type == Bridge::kFix || type == Bridge::kOtherFix;
    // Checked before anything is stored, so a bad fix leaves the last good one in place and runs
    // no callback.
    if (isFix && !location.position().isFinite()) {
        logError("A position has to be made of finite numbers");
        return;
    }
    // Holds a reference until the last callback returns, in case one of them releases the node.
    const RefPtr<Node> self(this);
    locationType_ = type;
    if (isFix) fix_ = location;
    // `user()` reads `fix_`, so this has to follow the assignment.
    if (isFix && floor_) floor_->showFix(user());
    if (type == Bridge::kEntryPath) callbacks().entryPathCallback(location);
    if (type == Bridge::kEntryPoint) callbacks().entryPointCallback();
    callbacks().indoorLocationUpdateCallback(location.x, location.y);
}

void MapControlNode::onCompassUpdate(float degrees) {
    if (std::isfinite(degrees)) {
        heading_ = degrees;
    } else {
        logError("A heading has to be a finite number");
    }
}

void MapControlNode::onCompassReading(double degrees) {
    // A reading of 100 becomes 90 before whole turns are taken off.
    const float heading = withoutWholeTurns(static_cast<float>(degrees + kCompassOffsetDegrees));
    onCompassUpdate(heading);
    if (std::isfinite(heading)) callbacks().compassUpdatedCallback(heading);
}

// Proximity

void MapControlNode::onProximityEnter(const SPProximity& event) {
    const std::int64_t region = event.getPointOfInterest().getIdentity();
    // A repeated entry is dropped, so a promotion that was closed does not come back until the
    // region has been left.
    if (region == lastProximityIdentity_) return;
    lastProximityIdentity_ = region;
    proximity_ = event;
    if (floor_) floor_->pois().promote(region);
    callbacks().proximityEnterRegionCallback(event);
}

void MapControlNode::onProximityExit(const SPProximity& event) {
    resetProximity();
    lastProximityIdentity_ = 0;
    callbacks().proximityExitRegionCallback(event);
}

void MapControlNode::onPromotionClosed() {
    resetProximity();
    callbacks().dismissProximityCallback();
}

void MapControlNode::resetProximity() {
    proximity_ = {};
    if (floor_) floor_->pois().endPromotions();
}

}  // namespace LUM
