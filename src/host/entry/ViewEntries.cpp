// What the map shows.

#include "host/ZAVMapUtils.h"
#include "host/entry/Entry.h"

using namespace LUM;

// Lets the host control and query the map view through exported calls that keep no state of their
// own. A call goes either to the engine, for modes and flags, or through withScene to the current
// MapScene, for what is drawn on it. Integers that stand for an enumerator pass through enumerated
// first, and several entries test their floats with areFinite; a value that fails makes the call
// end without effect. The last few entries take their arguments and ignore them, or return a
// constant.
CONFIG_ENTRY(void, startLoadingScene, (), ()) {
    coreEngine().startLoadingScene();
}

CONFIG_ENTRY(void, resetEngine, (), ()) {
    coreEngine().resetEngine();
}

CONFIG_ENTRY(void, exitAr, (), ()) {
    ZAVMapUtils::getInstance()->exitAr();
}

CONFIG_ENTRY(jboolean, isMapSceneStarted, (), ()) {
    return coreEngine().mapSceneStarted;
}

CONFIG_ENTRY(void, setMapMode, (jint mode), (mode)) {
    // A number that enumerated does not recognise yields no value, and the engine keeps the mode
    // it had.
    if (const auto known = enumerated(mode, EngineMapMode::FollowMe)) coreEngine().setMapMode(*known);
}

CONFIG_ENTRY(jint, getMapMode, (), ()) {
    return static_cast<jint>(coreEngine().getMapMode());
}

CONFIG_ENTRY(jint, getCurrentViewMode, (), ()) {
    return static_cast<jint>(CoreEngine::getCurrentViewMode());
}

CONFIG_ENTRY(jboolean, nativeIsRecenterModeEnabled, (), ()) {
    return coreEngine().isRecenterModeEnabled();
}

// The overview and its preview

CONFIG_ENTRY(void, showOverViewMode,
             (jfloat x, jfloat y, jfloat width, jfloat height, jfloat destX, jfloat destY, jboolean followUser),
             (x, y, width, height, destX, destY, followUser)) {
    // One NaN or infinity among the six drops the whole call, so the overview is neither shown nor
    // moved.
    if (!areFinite({x, y, width, height, destX, destY})) return;
    withScene([&](MapScene& scene) {
        // The last two arguments are fixed here: the host cannot choose them, nor ask for a focus.
        scene.showOverViewMode(x, y, width, height, destX, destY, followUser, true, Overview::kNoFocus);
    });
}

CONFIG_ENTRY(void, hideOverViewMode, (), ()) {
    withScene([](MapScene& scene) { scene.hideOverViewMode(); });
}

// Makes the same scene call as hideOverViewMode, so a change to one has to be made to the other if
// they are to stay alike.
CONFIG_ENTRY(void, hideMapOverviewUi, (), ()) {
    withScene([](MapScene& scene) { scene.hideOverViewMode(); });
}

CONFIG_ENTRY(void, setIsEnableOverViewMode, (jboolean enable), (enable)) {
    coreEngine().setEnableOverViewMode(enable);
}

CONFIG_ENTRY(jboolean, isEnableOverViewMode, (), ()) {
    return coreEngine().isEnableOverViewMode();
}

CONFIG_ENTRY(void, setPreviewModeEnabled, (jboolean enable), (enable)) {
    coreEngine().setPreviewModeEnabled(enable);
}

CONFIG_ENTRY(jboolean, isPreviewModeEnabled, (), ()) {
    return coreEngine().isPreviewModeEnabled();
}

CONFIG_ENTRY(void, setBottomPreviewMenuState, (jint state), (state)) {
    const auto known = enumerated(state, BottomPreviewMenu::State::NoArrows);
    // The lambda captures `known` by reference, so it is valid only while this entry runs and must
    // not be stored for later.
    if (known) withScene([&](MapScene& scene) { scene.getBottomPreviewMenu()->setState(*known); });
}

CONFIG_ENTRY(void, resetBottomPreviewMenu, (), ()) {
    withScene([](MapScene& scene) { scene.resetBottomPreviewMenu(); });
}

CONFIG_ENTRY(void, setPreviewAndGoButtonEnable, (jboolean enable), (enable)) {
    withScene([&](MapScene& scene) { scene.setPreviewAndGoButtonEnable(enable); });
}

// Selection

CONFIG_ENTRY(void, forceSelectPOI, (jfloat screenX, jfloat screenY, jint poiId, jfloat x, jfloat y, jint mapId),
             (screenX, screenY, poiId, x, y, mapId)) {
    if (!areFinite({screenX, screenY, x, y})) return;
    withScene([&](MapScene& scene) { scene.forceSelect(screenX, screenY, poiId, x, y, mapId); });
}

CONFIG_ENTRY(void, setShareLocationPin, (jfloat x, jfloat y), (x, y)) {
    if (!areFinite({x, y})) return;
    withScene([&](MapScene& scene) { scene.setShareLocationPin({x, y}); });
}

// Insets

CONFIG_ENTRY(void, setCompassTopOffsetPx, (jint offset), (offset)) {
    // The scene takes both insets in one call, the right one first and the top one second. This
    // entry passes 0 for the right, and setCompassRightOffsetPx passes 0 for the top.
    withScene([&](MapScene& scene) { scene.setCompassContentInset(0, static_cast<float>(offset)); });
}

CONFIG_ENTRY(void, setCompassRightOffsetPx, (jint offset), (offset)) {
    withScene([&](MapScene& scene) { scene.setCompassContentInset(static_cast<float>(offset), 0); });
}

CONFIG_ENTRY(void, setLocateMeButtonContentInset, (jfloat x, jfloat y), (x, y)) {
    if (!areFinite({x, y})) return;
    withScene([&](MapScene& scene) { scene.setLocateMeButtonContentInset(x, y); });
}

CONFIG_ENTRY(void, setFloorControlContentInset, (jfloat top, jfloat left, jfloat bottom, jfloat right),
             (top, left, bottom, right)) {
    withScene([&](MapScene& scene) { scene.setFloorControlContentInset(top, left, bottom, right, true); });
}

// These do nothing, and stay because hosts are compiled against them.

CONFIG_ENTRY(void, setMapControlEnabled, (jboolean enabled), (enabled)) {
    std::ignore = enabled;
}

CONFIG_ENTRY(void, changeMapByIndex, (jint index), (index)) {
    std::ignore = index;
}

CONFIG_ENTRY(jfloat, getMapScale, (), ()) {
    // A constant, whatever the map's real scale is, so a host cannot draw conclusions from it.
    return 0;
}

CONFIG_ENTRY(jint, getCurrentFloor, (), ()) {
    return 0;
}
