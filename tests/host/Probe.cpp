// The native methods of CallbackTest.

#include "base/Text.h"
#include "host/AnalyticsLogger.h"
#include "host/ZAVMapUtils.h"
#include "host/entry/Entry.h"
#include "stage/Device.h"

using namespace LUM;

// Runs the engine's callbacks directly, without any input on the map. The venue must be loaded
// beforehand and hold points 121 and 203, because both are dereferenced here.
QELMAP_ENTRY(CallbackTest, void, fireHooks, (), ()) {
    const CoreEngine& engine = coreEngine();
    engine.selectPOIPinCallback(*venueData().findPoi(121));
    engine.selectPOICallback(*venueData().findPoi(203));
    engine.deselectPOICallback();
    engine.selectedMapLocationCallback({});
    engine.arrivalDestinationCallback({});
    engine.byPassDestinationCallback({});
    engine.rerouteCallback();
    // The first text is a four-byte UTF-8 sequence, which takes a surrogate pair in a Java string,
    // and the byte 0xFF never occurs in valid UTF-8. Both put the conversion to Java strings to
    // the test.
    engine.stepMessageUpdateCallback(1, "\xF0\x9F\x9A\xB6", "bad \xFF byte", "icon", 2.5F, 3.5F, 4);
    engine.stepUpdateCallback(1, 2, 3, 4, 5, 6);
    engine.compassClickedCallback();
    engine.mapSceneInitFinishCallback();
}

QELMAP_ENTRY(CallbackTest, void, fireShareHook, (jint type), (type)) {
    coreEngine().locationShareCallback(1024, 2000, 1, "121", type);
}

QELMAP_ENTRY(CallbackTest, void, tellTheHost, (), ()) {
    ZAVMapUtils& host = *ZAVMapUtils::getInstance();
    host.showLoading();
    host.dismissLoading();
    host.showOverviewWithPOI("7");
    host.showOverviewWithLocation(1, 2, 3);
    host.showOverViewWithGiftBox(4, 5, 6);
    host.setOverViewTitle("title");
    host.showAlertPromp("a", "b", "c");
    host.showShareList();
    host.setQuickPickViewVisible(true);
    host.setNoLiftBannerVisible(true);
    host.hideAllBanners();
    host.calibrationProcessDidUpdate(0.5F);
    host.didCalibrateBearing(0);
    host.didCalibrateBearing(1);
    host.startUpdateDeviceMotion();
    host.stopUpdateDeviceMotion();
    host.didGiftboxPress("9", true, 2);
    host.onFloorChange(1);
    host.debugLog("line");
    host.vibrate(1.5F);
    stage::device().setFrameInterval(0.25F);
}

QELMAP_ENTRY(CallbackTest, jobject, askTheHost, (), ()) {
    ZAVMapUtils& host = *ZAVMapUtils::getInstance();
    double x = 0, y = 0, z = 0;
    host.getLinearAcceleration(x, y, z);
    // The cast makes the argument fit %lld, as a 64-bit integer type may be long on some
    // platforms. release() hands the Java reference to the caller instead of leaving it to the
    // temporary holder.
    return toJavaString(env, formatString("%g %g %g %g %d %lld", x, y, z, host.getYawAngle(), host.isBundleDataLatest(),
                                          static_cast<long long>(host.getTimestampFromString("2026-01-01"))))
        .release();
}

QELMAP_ENTRY(CallbackTest, void, showAr, (), ()) {
    ZAVMapUtils::getInstance()->showAr();
}

QELMAP_ENTRY(CallbackTest, void, startNavigation, (), ()) {
    ZAVMapUtils::getInstance()->startNavigation();
}

QELMAP_ENTRY(CallbackTest, jobject, describeBeacons, (), ()) {
    std::string text;
    // Each beacon adds one group ended by a semicolon, so no beacons give an empty string.
    for (const SPBeacon& beacon : coreEngine().getBeacons()) {
        text +=
            formatString("%d %d %g %d;", beacon.deviceId, beacon.rssi, beacon.distance, beacon.usingForTrilateration);
    }
    return toJavaString(env, text).release();
}

QELMAP_ENTRY(CallbackTest, void, logEvent, (), ()) {
    // One value of each kind. 1 << 40 does not fit into 32 bits, so a narrowing on the way would
    // show.
    AnalyticsLogger::getInstance()->logEvent("event", {{"b", true},
                                                       {"i", 1},
                                                       {"l", std::int64_t{1} << 40},
                                                       {"f", 1.5F},
                                                       {"d", 2.5},
                                                       {"s", std::string("\xF0\x9F\x8E\x81")}});
}

QELMAP_ENTRY(CallbackTest, jint, throwInCpp, (), ()) {
    // A C++ exception must not unwind through Java frames, so this one has to be caught within the
    // entry that QELMAP_ENTRY sets up.
    throw std::runtime_error("out of luck");
}
