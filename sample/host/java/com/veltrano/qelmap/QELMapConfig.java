package com.veltrano.qelmap;

import com.qel.mapsdk.location.QELBeacon;
import com.veltrano.qelmap.datamodel.NativeMapConfig;
import com.veltrano.qelmap.datamodel.PathResult;
import java.util.ArrayList;
import java.util.List;

/** The library's entry points, and the methods that it calls back. Use them on the rendering thread only. */
public final class QELMapConfig {
    public static final int FROM_USER = -1;
    public static final int MODE_BROWSE = 0, MODE_NAVIGATION = 1, MODE_FOLLOW_ME = 2;
    public static final int PATHS_ALL = 0, PATHS_LIFT_ONLY = 1, PATHS_NO_LIFT = 2;
    public static final int BEACON_ORDINARY = 1;

    private static QELMapListener listener = new QELMapListener() {};

    private QELMapConfig() {}

    public static void setListener(QELMapListener newListener) { listener = newListener; }

    // Start-up and documents
    public static native void init();
    public static native void nativeParseJson(String venueJson);
    public static native void nativeParseCouponJson(String couponJson);
    public static native void startLoadingScene();
    public static native boolean isMapSceneStarted();
    /** Ends the trip and silences {@link #onMapModeChanged} until the next {@link #init}. */
    public static native void resetEngine();

    // Searches. "from" is a node id or FROM_USER; "mode" is one of the PATHS_ constants.
    public static native ArrayList<PathResult> searchPathByPOI(int from, int poiId, boolean show, int mode);
    public static native ArrayList<PathResult> searchPathByXYFloorId(
            int from, float x, float y, float floorId, boolean show, int mode);
    public static native ArrayList<PathResult> searchPathToGiftboxByXYFloorId(
            int from, float x, float y, float floorId, float giftBoxId, boolean show, int mode);
    public static native ArrayList<PathResult> searchPossiblePath(int from, int to, boolean show);
    public static native void clearSearhResult();
    public static native void setCurrentPathResult(int index);
    public static native void setCurrentBestPathMode(int mode);
    public static native float getLastSearchTotalDistance();
    public static native float getLastSearchRemainDistanceInMeter();
    public static native float getLastSearchTotalTimeInSec();
    public static native float getLastSearchRemainTimeInSec();
    public static native int qelGetCurrentNavitaionStep();

    // What the map shows
    public static native void setMapMode(int mode);
    public static native int getMapMode();
    public static native int getCurrentViewMode();
    public static native boolean nativeIsRecenterModeEnabled();
    public static native void showOverViewMode(float centerX, float centerY, float width, float height,
            float destX, float destY, boolean followUserFloor);
    public static native void hideOverViewMode();
    public static native void hideMapOverviewUi();
    public static native void setIsEnableOverViewMode(boolean enable);
    public static native boolean isEnableOverViewMode();
    public static native void setPreviewModeEnabled(boolean enable);
    public static native boolean isPreviewModeEnabled();
    public static native void setBottomPreviewMenuState(int state);
    public static native void resetBottomPreviewMenu();
    public static native void setPreviewAndGoButtonEnable(boolean enable);
    public static native void forceSelectPOI(float screenX, float screenY, int poiId, float x, float y, int mapId);
    public static native void setShareLocationPin(float x, float y);
    public static native void setCompassTopOffsetPx(int offset);
    public static native void setCompassRightOffsetPx(int offset);
    public static native void setLocateMeButtonContentInset(float x, float y);
    public static native void setFloorControlContentInset(float top, float left, float bottom, float right);
    public static native void exitAr();

    // Settings
    public static native void setDestinationThreshold(float metres);
    public static native void setRerouteThreshold(float metres);
    public static native void setPassDestinataionThreshold(float metres);
    public static native void setEnableDebug(boolean enable);
    public static native NativeMapConfig getMapConfig();
    public static native int getLangId();

    // Position and compass
    public static native void onIndoorLocationUpdate(int beaconType, int mapId, double x, double y, double z);
    public static native void onExitIndoor();
    public static native boolean isCurrentLocationAvailable();
    public static native float getCurrentLocationX();
    public static native float getCurrentLocationY();
    public static native int getCurrentLocationMapId();
    public static native void setBeacons(List<QELBeacon> beacons);
    public static native void onCompassUpdate(float degrees);
    public static native void changeAccuracyLevel(int level);
    public static native void setEnableCompassVersion(boolean enable);
    public static native void nativeSetDeviceSupportCompass(boolean supported);

    // Points of interest and gift boxes
    public static native String getPoiNameWithId(int id);
    public static native float getPoiXWithId(int id);
    public static native float getPoiYWithId(int id);
    public static native int getPoiMapIdWithId(int id);
    public static native void setGiftBoxJsonString(String stateJson);
    public static native void setMemberId(String id);
    public static native void navigateToGiftbox(String id);
    public static native void updateNonPlayableGiftbox(String id);
    public static native void reloadAllGiftBox();
    public static native void resetDrawGiftBox();

    // Share links
    public static native String getGlobalSchema();
    public static native void sharePOI(String poiId);
    public static native void shareCurrentLocation();
    public static native void handleSharingPath(String path);

    // These do nothing, and give 0.
    public static native void setMapControlEnabled(boolean enabled);
    public static native void changeMapByIndex(int index);
    public static native float getMapScale();
    public static native int getCurrentFloor();

    // The library finds the methods below by name, so keep them from shrinkers and obfuscators.

    // Start-up
    static void onMapEngineInitialFinish() { listener.onMapEngineInitialFinish(); }
    static void onMapSceneInitFinish() { listener.onMapSceneInitFinish(); }
    static void showLoading() { listener.showLoading(); }
    static void hideLoading() { listener.hideLoading(); }
    static boolean isBundleDataLatest() { return listener.isBundleDataLatest(); }

    // What the user does on the map
    static void onMapModeChanged(int mode) { listener.onMapModeChanged(mode); }
    static void onSelectPOI(int poiId) { listener.onSelectPOI(poiId); }
    static void onSelectPOIPin(int poiId) { listener.onSelectPOIPin(poiId); }
    static void OnDiselectPOI() { listener.OnDiselectPOI(); }
    static void onSelectedMapLocation() { listener.onSelectedMapLocation(); }
    static void onCompassClicked() { listener.onCompassClicked(); }
    static void didGiftBoxPress(String giftBoxId, boolean isNear, int status) {
        listener.didGiftBoxPress(giftBoxId, isNear, status);
    }

    // The user wants a route: search for it, then show the overview.
    static void showOverviewWithPOI(String poiId) { listener.showOverviewWithPOI(poiId); }
    static void showOverviewWithXYFloorId(float x, float y, float floorId) {
        listener.showOverviewWithXYFloorId(x, y, floorId);
    }
    static void showOverviewToGiftboxWithXYFloorId(float x, float y, float floorId) {
        listener.showOverviewToGiftboxWithXYFloorId(x, y, floorId);
    }

    // Guidance
    static void onStepMessageUpdate(int step, String text, String subText, String icon, float seconds, float metres) {
        listener.onStepMessageUpdate(step, text, subText, icon, seconds, metres);
    }
    static void onStepUpdate(int step, int edgeId, int nextEdgeId, int turn, int distance, int targetFloor) {
        listener.onStepUpdate(step, edgeId, nextEdgeId, turn, distance, targetFloor);
    }
    static void onArrivalDestination() { listener.onArrivalDestination(); }
    static void onByPassDestination() { listener.onByPassDestination(); }
    static void OnReroute() { listener.OnReroute(); }

    // The host's own views
    static void setOverviewTitle(String title) { listener.setOverviewTitle(title); }
    static void showAlertPrompt(String title, String message, String button) {
        listener.showAlertPrompt(title, message, button);
    }
    static void setQuickPickViewVisible(boolean visible) { listener.setQuickPickViewVisible(visible); }
    static void setNoRouterBannerVisible(boolean visible) { listener.setNoRouterBannerVisible(visible); }
    static void setChangeEscalatorDirectionBannerVisible(boolean visible) {
        listener.setChangeEscalatorDirectionBannerVisible(visible);
    }
    static void setRerouteBannerVisible(boolean visible) { listener.setRerouteBannerVisible(visible); }
    static void setNoLiftBannerVisible(boolean visible) { listener.setNoLiftBannerVisible(visible); }

    // Share links. A cipher that fails gives the empty text.
    static void showShareList() { listener.showShareList(); }
    static void onLocationShare(String message, String path) { listener.onLocationShare(message, path); }
    static String encrypt(String plainText, String key) { return listener.encrypt(plainText, key); }
    static String decrypt(String cipherText, String key) { return listener.decrypt(cipherText, key); }

    // The camera view and its heading
    static void startRunningCamera() { listener.startRunningCamera(); }
    static void stopRunningCamera() { listener.stopRunningCamera(); }
    static float getHorizontalViewAngle() { return listener.getHorizontalViewAngle(); }
    static void updateCalibrationProgress(float progress) { listener.updateCalibrationProgress(progress); }
    static void hideCalibrationPrompt() { listener.hideCalibrationPrompt(); }
    static void startUpdateDeviceMotion() { listener.startUpdateDeviceMotion(); }
    static void stopUpdateDeviceMotion() { listener.stopUpdateDeviceMotion(); }
    static float getYawAngle() { return listener.getYawAngle(); }
    static float getAccelerationX() { return listener.getAccelerationX(); }
    static float getAccelerationY() { return listener.getAccelerationY(); }
    static float getAccelerationZ() { return listener.getAccelerationZ(); }

    // The rest
    static long getTimestampFromString(String dateTime) { return listener.getTimestampFromString(dateTime); }
    static void nativeDebugLog(String line) { listener.nativeDebugLog(line); }
}
