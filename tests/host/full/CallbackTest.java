import static com.veltrano.qelmap.QELMapConfig.*;
import static org.junit.jupiter.api.Assertions.*;

import com.qel.mapsdk.location.QELBeacon;
import com.veltrano.qelmap.QELMapSurface;
import com.veltrano.sample.ShareCipher;
import com.veltrano.qelmap.analytics.AnalyticsLogger;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Map;
import org.junit.jupiter.api.Test;

/** Every hook and service, set off from C++ by Probe.cpp. */
class CallbackTest extends Host {
    @Test
    void hooksReachTheirMethods() {
        fireHooks();
        assertEquals(List.of("onSelectPOIPin[121]", "onSelectPOI[203]", "OnDiselectPOI[]", "onSelectedMapLocation[]",
                "onArrivalDestination[]", "onByPassDestination[]", "OnReroute[]",
                "onStepMessageUpdate[1, 🚶, bad \uFFFD byte, icon, 2.5, 3.5]", "onStepUpdate[1, 2, 3, 4, 5, 6]",
                "onCompassClicked[]", "onMapSceneInitFinish[]"), calls);
    }

    @Test
    void servicesReachTheirMethods() {
        tellTheHost();
        assertEquals(List.of("showLoading[]", "hideLoading[]", "showOverviewWithPOI[7]",
                "showOverviewWithXYFloorId[1.0, 2.0, 3.0]", "showOverviewToGiftboxWithXYFloorId[4.0, 5.0, 6.0]",
                "setOverviewTitle[title]", "showAlertPrompt[a, b, c]", "showShareList[]",
                "setQuickPickViewVisible[true]", "setNoLiftBannerVisible[true]", "setRerouteBannerVisible[false]",
                "setChangeEscalatorDirectionBannerVisible[false]", "setNoRouterBannerVisible[false]",
                "updateCalibrationProgress[0.5]", "hideCalibrationPrompt[]", "startUpdateDeviceMotion[]",
                "stopUpdateDeviceMotion[]", "didGiftBoxPress[9, true, 2]", "nativeDebugLog[line]", "vibrate[1.5]",
                "setFrameInterval[0.25]"), calls);
    }

    @Test
    void answersReachTheLibrary() {
        Map.of("getAccelerationX", 1f, "getAccelerationY", 2f, "getAccelerationZ", 3f, "getYawAngle", 4f,
                "isBundleDataLatest", true, "getTimestampFromString", 1L << 40)
                .forEach((name, value) -> answers.put(name, with -> value));
        assertEquals("1 2 3 4 1 1099511627776", askTheHost());

        Log.assertError("beacon 1", () -> setBeacons(Arrays.asList(new QELBeacon(7, -60, 1.5, true), null)));
        assertEquals("7 -60 1.5 1;", describeBeacons());
    }

    @Test
    void shareLinksLeadBackToTheirPlaceAndStayOutOfTheLog() {
        List<String> links = new ArrayList<>();
        List<String> sealed = new ArrayList<>();
        answers.put("onLocationShare", with -> links.add((String) with[1]));
        answers.put("encrypt", with -> {
            sealed.add(ShareCipher.encrypt((String) with[0], (String) with[1]));
            return sealed.get(sealed.size() - 1);
        });
        fireShareHook(0);
        fireShareHook(1);
        sharePOI("203");
        shareCurrentLocation();
        String plainText = callsOf("encrypt").get(0).replace("encrypt[", "").split(",")[0];
        assertTrue(callsOf("encrypt").get(0).endsWith(SHARE_KEY + "]"));

        for (String link : links) handleSharingPath(link.substring(getGlobalSchema().length() + 1));
        assertEquals(List.of("showOverviewWithPOI[121]", "showOverviewWithXYFloorId[1024.0, 2000.0, 1.0]",
                "showOverviewWithPOI[203]", "showOverviewWithXYFloorId[1024.0, 2668.0, 1.0]"),
                calls.stream().filter(call -> call.startsWith("showOverview")).toList());
        assertEquals(4, sealed.size());
        for (String text : sealed) assertTrue(Log.all().contains("encrypt : " + text + "\n"), text);
        assertFalse(Log.all().contains(SHARE_KEY) || Log.all().contains(plainText));
    }

    @Test
    void theCameraRunsForAsLongAsTheArViewShows() {
        answers.put("getHorizontalViewAngle", with -> 60f);
        searchPathByPOI(FROM_USER, GOLDEN_HEN, true, PATHS_ALL);
        startNavigation();
        assertEquals(MODE_NAVIGATION, getMapMode());
        showAr();
        settle();
        QELMapSurface.nativeAcceleration(0, -1, 0);
        exitAr();
        settle();
        assertEquals(List.of("startRunningCamera[]", "getHorizontalViewAngle[]", "setAccelerometerEnabled[true]",
                "stopRunningCamera[]", "setAccelerometerEnabled[false]"),
                calls.stream().filter(call -> call.matches(".*(Camera|ViewAngle|Accelerometer).*")).toList());
    }

    @Test
    void analyticsValuesKeepTheirTypes() {
        List<Object> events = new ArrayList<>();
        AnalyticsLogger.getInstance().setSink((name, parameters) -> events.addAll(List.of(name, parameters)));
        logEvent();
        assertEquals(List.of("event", Map.of("b", true, "i", 1, "l", 1L << 40, "f", 1.5f, "d", 2.5, "s", "🎁")), events);
    }

    @Test
    void aCppExceptionStaysInTheLibrary() {
        Log.assertError("out of luck", () -> assertEquals(0, throwInCpp()));
    }

    private static native void fireHooks();
    private static native void fireShareHook(int type);
    private static native void tellTheHost();
    private static native String askTheHost();
    private static native void showAr();
    private static native void startNavigation();
    private static native String describeBeacons();
    private static native void logEvent();
    private static native int throwInCpp();
}
