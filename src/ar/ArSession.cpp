/*
 * Swaps the running scene between AR and map, and keeps the host's camera and the engine's compass
 * in step with the swap. Both ways read the place's name and location from the engine. The
 * calibration reports end in the engine's finished flag.
 */
#include "ar/ArSession.h"

#include "ar/ArHost.h"
#include "ar/AugmentedRealityScene.h"
#include "base/Log.h"
#include "mapview/MapScene.h"
#include "navigation/CoreEngine.h"
#include "stage/Director.h"

namespace LUM::ArSession {

void showAr() {
    CoreEngine& engine = coreEngine();
    engine.setEnableCompass(true);
    // An AR scene that the engine already refers to is shown again. A null reference, or one to a
    // scene of another class, comes out of the cast as null, and a new scene is made.
    RefPtr<AugmentedRealityScene> scene =
        dynamic_cast<AugmentedRealityScene*>(engine.getAugmentedRealitySceneReference());
    if (!scene) scene = AugmentedRealityScene::create();
    scene->setBottomMenuContent(engine.getPoiName(), engine.getPoiLocation());

    arHost().startRunningCamera();
    if (const auto degrees = arHost().getHorizontalViewAngle()) scene->setVideoFieldOfView(*degrees);
    stage::director().runScene(scene);
}

void exitAr() {
    arHost().stopRunningCamera();

    CoreEngine& engine = coreEngine();
    engine.setMapSceneReference(nullptr);
    const RefPtr<MapScene> scene = MapScene::create();
    stage::director().runScene(scene);
    scene->setBottomMenuContent(engine.getPoiName(), engine.getPoiLocation());

    engine.setEnableCompass(false);
    engine.setRecenterModeEnabled(false);
    scene->resetZoomScale();
}

void calibrationProcessDidUpdate(float progress) {
    arHost().updateCalibrationProgress(progress);
    if (progress >= 1) coreEngine().setCalibrationFinished(true);
}

void didCalibrateBearing(int count) {
    logDebug("ZAVMapUtils::didCalibrateBearing, %d", count);
    if (count < 1) return;
    arHost().hideCalibrationPrompt();
    coreEngine().setCalibrationFinished(true);
}

}  // namespace LUM::ArSession
