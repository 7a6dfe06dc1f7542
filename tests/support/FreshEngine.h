#pragma once

#include "navigation/CoreEngine.h"

namespace LUM::test {

/// Puts the navigation engine and the venue data back as a fresh process has them, as far as they can be: an empty
/// venue stands for none. `resetEngine` alone keeps the user's position, the selection, the settings, the hooks and
/// the scenes.
inline void resetNavigationEngine() {
    CoreEngine& engine = *CoreEngine::getInstance();
    static_cast<NavigationHooks&>(engine) = {};
    engine.setCallback(nullptr);
    engine.setMapSceneReference(nullptr);
    engine.setAugmentedRealitySceneReference(nullptr);
    engine.resetEngine();  // Out of the overview, which would ignore the fix below.
    venueData().parseJson("{}");
    venueData().parseCouponJson("{}");
    engine.onIndoorLocationUpdate(BeaconType::None, {});  // Nowhere, and in no lift.
    engine.resetEngine();
    engine.resetCustomLoc();
    engine.findAllSubpathFromCurrentPath();  // Of no route, none.
    engine.onDeselectedPointOfInterestPin();
    engine.setIsHandlingShare(false);
    engine.setConfig({});
    engine.setCurrentBestPathMode(BestPathMode::AllPaths);
    engine.setPreviewModeEnabled(false);
    engine.setRecenterModeEnabled(false);
    engine.setShowCurrentPathResult(false);
    engine.setEnableCompassVersion(false);
    engine.setCalibrationFinished(false);
    engine.setBeacons({});
    engine.resetDrawGiftBox();
    engine.memberId.clear();
    engine.mapSceneStarted = false;
    engine.deviceSupportsCompass = true;
    if (engine.getLangId() != 1) engine.setLangId(1);
}

}  // namespace LUM::test
