import static com.veltrano.qelmap.QELMapConfig.*;
import static org.junit.jupiter.api.Assertions.*;

import com.qel.mapsdk.app.QELMapActivity;
import com.veltrano.qelmap.analytics.AnalyticsLogger;
import com.veltrano.sample.Venue;
import com.veltrano.sample.Walker;
import java.nio.file.Files;
import java.util.List;
import org.junit.jupiter.api.Test;

class UnrulyHostTest extends Host {
    @Test
    void aHostThatAlwaysThrowsStillGetsItsTrip() {
        answers.clear();
        answers.put("*", with -> { throw new IllegalStateException("confidential"); });
        QELMapActivity.setTexts(key -> { throw new IllegalStateException(); });
        AnalyticsLogger.getInstance().setSink((name, parameters) -> { throw new IllegalStateException(); });

        Log.assertError("onArrivalDestination threw java.lang.IllegalStateException", this::walkATrip);
        Log.assertError("encrypt threw", () -> sharePOI("121"));
        assertFalse(Log.all().contains("confidential"));
        AnalyticsLogger.getInstance().setSink((name, parameters) -> {});
    }

    @Test
    void aHostMayCallBackInFromACallback() {
        answers.put("onArrivalDestination", with -> {
            clearSearhResult();
            setMapMode(MODE_BROWSE);
            return searchPathByPOI(FROM_USER, GOLDEN_HEN, true, PATHS_ALL);
        });
        answers.put("onStepUpdate", with -> getPoiNameWithId(GOLDEN_HEN));
        assertEquals(List.of(), Log.errorsOf(this::walkATrip));
        assertEquals(1, callsOf("onArrivalDestination").size());
        assertEquals(MODE_BROWSE, getMapMode());
        assertTrue(getLastSearchTotalDistance() > 20, "the new route stands");
    }

    @Test
    void aHostMayReplaceTheVenueWhenAskedForAText() {
        var walker = new Walker();
        walker.follow(searchPathByPOI(FROM_USER, GOLDEN_HEN, true, PATHS_ALL).get(0));
        setMapMode(MODE_NAVIGATION);
        String venue = assertDoesNotThrow(() -> Files.readString(Venue.sampleFile()));
        QELMapActivity.setTexts(key -> {
            if (key.equals("QELMAP_NAV_FOLLOW_THE_ROUTE")) nativeParseJson(venue);
            return key;
        });
        while (walker.step()) continue;
        assertTrue(callsOf("onStepMessageUpdate").stream().anyMatch(call -> call.contains("DESTINATION_ARRIVED")));
    }

    @Test
    void everyEntryPointTakesNullsAndWildNumbers() throws Exception {
        for (float real : new float[] {0, Float.NaN, Float.NEGATIVE_INFINITY, Float.MAX_VALUE}) {
            for (var method : Natives.ALL) {
                // These two would take the surface away.
                if (method.getName().startsWith("nativeSurface")) continue;
                Natives.call(method, real);
                phone.play(0.01);
            }
        }
        setDestinationThreshold(5);
        setRerouteThreshold(6);
        setPassDestinataionThreshold(10);
        openTheMap();
        walkATrip();
        assertFalse(callsOf("onArrivalDestination").isEmpty());
    }

    private void walkATrip() {
        var walker = new Walker();
        walker.follow(searchPathByPOI(FROM_USER, LITTLE_OTTER, true, PATHS_ALL).get(0));
        showOverview();
        setMapMode(MODE_NAVIGATION);
        while (walker.step()) phone.play(0.01);
    }
}
