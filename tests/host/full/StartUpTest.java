import static com.veltrano.qelmap.QELMapConfig.*;
import static org.junit.jupiter.api.Assertions.*;

import com.qel.mapsdk.app.QELMapActivity;
import com.veltrano.qelmap.QELMapListener;
import com.veltrano.qelmap.QELMapSurface;
import com.veltrano.sample.Phone;
import com.veltrano.sample.Venue;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.Test;

class StartUpTest {
    private final List<String> calls = new ArrayList<>();

    /** One test, because a process starts once. */
    @Test
    void callsOutOfOrderDoNothingAndTheMapStillOpens() throws Exception {
        System.loadLibrary("qelmap");
        for (var method : Natives.ALL) Natives.call(method, 0);
        Log.assertError("come first", () -> QELMapSurface.nativeSurfaceCreated(720, 1280));
        Log.assertError("comes first", () -> QELMapSurface.nativeDrawFrame(0));
        Log.assertError("density", () -> QELMapActivity.nativeSetScreenInfo(720, 1280, 0));
        assertArrayEquals(new int[] {8, 8, 8, 8, 24, 8}, QELMapSurface.nativeContextAttributes());

        listen();
        var phone = new Phone(Path.of(System.getProperty("java.io.tmpdir")), "key");
        Log.assertError("only once", () -> QELMapSurface.nativeConfigure("", "", new String[0], ""));
        Log.assertError("venue document", () -> nativeParseJson("{"));
        phone.play(0.2);
        assertFalse(isMapSceneStarted());
        assertEquals(List.of(), calls);

        new Venue(Venue.sampleFile()).load();
        phone.play(1);
        assertTrue(isMapSceneStarted());
        assertEquals(List.of("engine", "scene"), calls);
    }

    private void listen() {
        setListener(new QELMapListener() {
            @Override
            public void onMapEngineInitialFinish() { calls.add("engine"); }

            @Override
            public void onMapSceneInitFinish() { calls.add("scene"); }
        });
    }
}
