import static com.veltrano.qelmap.QELMapConfig.*;

import com.veltrano.sample.Phone;
import com.veltrano.sample.Walker;
import java.io.IOException;
import java.nio.file.Files;

/** What HostBench.cpp times. Each answers whether it did what it should. */
final class HostCalls {
    private static final int ARRIVED = 3;
    private static final float SPACING = 50;

    private static Phone phone;
    private static String venue;

    static boolean load(String json) throws IOException {
        if (phone == null) phone = new Phone(Files.createTempDirectory("qelmap"), "");
        venue = json;
        resetEngine();
        nativeParseJson(json);
        standAt(0.1f);
        if (!isMapSceneStarted()) phone.play(0.1);
        return isMapSceneStarted();
    }

    /** An entry point that converts a text as nativeParseJson does, and only keeps it. */
    static boolean handOverText() {
        setMemberId(venue);
        return true;
    }

    static boolean search(int poiId) { return !searchPathByPOI(FROM_USER, poiId, true, PATHS_ALL).isEmpty(); }

    static boolean setOut(int poiId) {
        resetEngine();
        standAt(0);
        boolean found = search(poiId);
        setMapMode(MODE_NAVIGATION);
        return found;
    }

    static boolean walk(int stretches, int fixes) {
        for (int i = 1; i <= fixes; ++i) standAt((float) i * stretches / fixes);
        return qelGetCurrentNavitaionStep() == ARRIVED;
    }

    private static void standAt(float column) { Walker.standAt(1, (column + 1) * SPACING, SPACING - 3); }
}
