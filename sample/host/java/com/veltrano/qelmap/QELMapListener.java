package com.veltrano.qelmap;

/** What the library tells and asks the app, on the rendering thread. Any of these may call the library. */
public interface QELMapListener {
    // Start-up
    default void onMapEngineInitialFinish() {}
    default void onMapSceneInitFinish() {}
    default void showLoading() {}
    default void hideLoading() {}
    default boolean isBundleDataLatest() { return false; }

    // What the user does on the map
    default void onMapModeChanged(int mode) {}
    default void onSelectPOI(int poiId) {}
    default void onSelectPOIPin(int poiId) {}
    default void OnDiselectPOI() {}
    default void onSelectedMapLocation() {}
    default void onCompassClicked() {}
    default void didGiftBoxPress(String giftBoxId, boolean isNear, int status) {}

    // The user wants a route: search for it, then show the overview.
    default void showOverviewWithPOI(String poiId) {}
    default void showOverviewWithXYFloorId(float x, float y, float floorId) {}
    default void showOverviewToGiftboxWithXYFloorId(float x, float y, float floorId) {}

    // Guidance
    default void onStepMessageUpdate(int step, String text, String subText, String icon, float seconds, float metres) {}
    default void onStepUpdate(int step, int edgeId, int nextEdgeId, int turn, int distance, int targetFloor) {}
    default void onArrivalDestination() {}
    default void onByPassDestination() {}
    default void OnReroute() {}

    // The host's own views
    default void setOverviewTitle(String title) {}
    default void showAlertPrompt(String title, String message, String button) {}
    default void setQuickPickViewVisible(boolean visible) {}
    default void setNoRouterBannerVisible(boolean visible) {}
    default void setChangeEscalatorDirectionBannerVisible(boolean visible) {}
    default void setRerouteBannerVisible(boolean visible) {}
    default void setNoLiftBannerVisible(boolean visible) {}

    // Share links. A cipher that fails gives the empty text.
    default void showShareList() {}
    default void onLocationShare(String message, String path) {}
    default String encrypt(String plainText, String key) { return ""; }
    default String decrypt(String cipherText, String key) { return ""; }

    // The camera view and its heading
    default void startRunningCamera() {}
    default void stopRunningCamera() {}
    default float getHorizontalViewAngle() { return 0; }
    default void updateCalibrationProgress(float progress) {}
    default void hideCalibrationPrompt() {}
    default void startUpdateDeviceMotion() {}
    default void stopUpdateDeviceMotion() {}
    default float getYawAngle() { return 0; }
    default float getAccelerationX() { return 0; }
    default float getAccelerationY() { return 0; }
    default float getAccelerationZ() { return 0; }

    // The rest
    default long getTimestampFromString(String dateTime) { return 0; }
    default void nativeDebugLog(String line) {}
}
