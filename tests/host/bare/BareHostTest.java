import static com.veltrano.qelmap.QELMapConfig.*;
import static org.junit.jupiter.api.Assertions.*;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import org.junit.jupiter.api.Test;

class BareHostTest {
    @Test
    void losesOnlyTheCallsThatItLacks() throws Exception {
        System.loadLibrary("qelmap");
        init();
        nativeParseJson(Files.readString(Path.of(System.getProperty("qelmap.venue"))));
        onIndoorLocationUpdate(1, 1, 1024, 2668, 0);

        Log.assertError("datamodel/Vertex", () -> searchPathByPOI(-1, 121, true, 0));
        assertTrue(getLastSearchTotalDistance() > 10);
        assertNull(getMapConfig());
        sharePOI("121");
        setMapMode(1);
        setMapMode(0);
        assertEquals(List.of(1, 0), modes);
    }
}
