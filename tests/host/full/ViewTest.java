import static com.veltrano.qelmap.QELMapConfig.*;
import static org.junit.jupiter.api.Assertions.*;

import com.qel.mapsdk.app.QELMapActivity;
import com.qel.mapsdk.cms.model.Pois;
import com.veltrano.qelmap.QELMapSurface;
import com.veltrano.qelmap.analytics.AnalyticsLogger;
import com.veltrano.qelmap.datamodel.MapState;
import com.veltrano.qelmap.datamodel.NativeMapConfig;
import com.veltrano.sample.Language;
import com.veltrano.sample.Phone;
import com.veltrano.sample.Walker;
import java.util.Arrays;
import java.util.List;
import java.util.stream.IntStream;
import org.junit.jupiter.api.Test;

class ViewTest extends Host {
    @Test
    void aNewContextShowsTheSamePicture() {
        onExitIndoor(); // The user's marker pulses.
        int[] before = restingPixels();
        assertTrue(Arrays.stream(before).distinct().count() > 500, "a map, and no blank screen");
        phone.pause();
        phone.resumeWithNewContext();
        assertArrayEquals(before, restingPixels());
    }

    @Test
    void aSecondInitDoublesNothing() {
        init();
        setMapMode(MODE_BROWSE);
        Log.assertError("unknown mode 3", () -> setMapMode(3));
        assertEquals(List.of("onMapModeChanged[0]"), callsOf("onMapModeChanged"));
    }

    @Test
    void touchesMoveTheMapAndSelectAPlace() {
        // Off centre, because the map does not pan past its edge.
        forceSelectPOI(60, 320, -1, getPoiXWithId(GOLDEN_HEN), getPoiYWithId(GOLDEN_HEN), GROUND);
        settle();
        phone.tap(60, 320);
        settle();
        assertEquals(List.of("onSelectPOI[121]"), callsOf("onSelectPOI"));

        float scale = save().getMapCoordScale();
        phone.pinch(180, 320, 1.5f);
        settle();
        assertEquals(1.5, save().getMapCoordScale() / scale, 0.05);
        Log.assertError("lengths", () -> QELMapSurface.nativeTouch(0, new int[2], new float[2], new float[1]));
        final int fingers = 100_000;
        int[] ids = IntStream.range(0, fingers).toArray();
        float[] xs = new float[fingers], ys = new float[fingers];
        Log.assertError("100000 fingers", () -> QELMapSurface.nativeTouch(0, ids, xs, ys));
    }

    @Test
    void restoresASavedViewWithItsSelectionOnAnotherFloor() {
        forceSelectPOI(180, 320, -1, getPoiXWithId(LITTLE_OTTER), getPoiYWithId(LITTLE_OTTER), FIRST_FLOOR);
        settle();
        var activity = new QELMapActivity();
        activity.selectedPOI = new Pois(LITTLE_OTTER);
        activity.isIndoorMode = true;
        activity.nativeUpdateMapState();
        MapState saved = activity.mapState;
        assertEquals(List.of(FIRST_FLOOR, LITTLE_OTTER, true),
                List.of(saved.getMapId(), saved.getSelectedPOIId(), saved.getIndoor()));
        int[] unselected = restingPixels();

        forceSelectPOI(100, 100, -1, ENTRANCE_X, ENTRANCE_Y, GROUND);
        settle();
        saved.setMapMode(7);
        Log.assertError("unknown mode 7", () -> QELMapActivity.nativeSetMapState(saved));
        settle();
        AnalyticsLogger.getInstance().nativeUpdateMapState();
        assertEquals(viewOf(saved), viewOf(AnalyticsLogger.getInstance().mapState));
        assertEquals(MODE_BROWSE, getMapMode());
        assertFalse(Arrays.equals(unselected, restingPixels()), "the selection shows");
    }

    @Test
    void theOverviewOfANewRouteShowsItsFloorsAndNotTheLastFix() {
        final int secondFloor = 3;
        searchPathByPOI(FROM_USER, GOLDEN_HEN, true, PATHS_ALL);
        showOverview();
        // The map keeps the user where the routes start while an overview is open.
        Walker.standAt(secondFloor, 1024, 1536);
        settle();
        searchPathByPOI(FROM_USER, LITTLE_OTTER, true, PATHS_ALL);
        showOverview();
        // As any overview of this route does; the floor of the fix has no part of it.
        assertEquals(FIRST_FLOOR, save().getMapId());
    }

    @Test
    void settingsReadBack() {
        setDestinationThreshold(1.5f);
        setRerouteThreshold(2.5f);
        setPassDestinataionThreshold(3.5f);
        setEnableDebug(true);
        NativeMapConfig config = getMapConfig();
        setEnableDebug(false);
        assertEquals(List.of(1.5f, 2.5f, 3.5f, true, 100f), List.of(config.getDestinationThreshold(),
                config.getRerouteThreshold(), config.getPassDestinationAlertThreadhols(), config.getDebugEnable(),
                config.getNavigationRecenterDelta()));

        Language.CHINESE.use();
        assertEquals(2, getLangId());
        assertNotEquals("Golden Hen", getPoiNameWithId(GOLDEN_HEN));
    }

    @Test
    void theOverviewOpensAndCloses() {
        searchPathByPOI(FROM_USER, LITTLE_OTTER, true, PATHS_ALL);
        for (Runnable close : List.<Runnable>of(() -> hideOverViewMode(), () -> hideMapOverviewUi())) {
            showOverview();
            resetBottomPreviewMenu();
            assertTrue(isEnableOverViewMode() && isPreviewModeEnabled());
            close.run();
            assertFalse(isEnableOverViewMode() || isPreviewModeEnabled());
        }
    }

    private static MapState save() {
        var activity = new QELMapActivity();
        activity.nativeUpdateMapState();
        return activity.mapState;
    }

    private static List<Number> viewOf(MapState state) {
        return List.of(state.getMapId(), state.getMapCoordPivotX(), state.getMapCoordPivotY(),
                state.getMapCoordPositionX(), state.getMapCoordPositionY(), state.getMapCoordScale());
    }

    /** The picture, once the downloads have stopped changing it. */
    private static int[] restingPixels() {
        int width = Phone.WIDTH * Phone.DENSITY, height = Phone.HEIGHT * Phone.DENSITY;
        int[] last = null;
        for (int attempt = 0; attempt < 20; ++attempt) {
            settle();
            int[] pixels = phone.picture().getRGB(0, 0, width, height, null, 0, width);
            if (Arrays.equals(pixels, last)) return pixels;
            last = pixels;
        }
        return fail("the picture does not come to rest");
    }
}
