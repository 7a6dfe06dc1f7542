import static com.veltrano.qelmap.QELMapConfig.*;

import com.veltrano.qelmap.datamodel.PathResult;
import com.veltrano.sample.Language;
import com.veltrano.sample.Phone;
import com.veltrano.sample.Venue;
import com.veltrano.sample.Walker;
import java.awt.image.BufferedImage;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.file.Path;
import java.util.List;
import javax.imageio.ImageIO;

/** A host that has come to its senses: the sample venue opens, a route to a place shows, and a walk on it arrives. */
final class Afterwards {
    private static final int GROUND = 1, FIRST_FLOOR = 2, LITTLE_OTTER = 203, ARRIVED = 3;
    private static final float ENTRANCE_X = 1024, ENTRANCE_Y = 2668;
    private static final double SETTLE_SECONDS = 1.5, STRIDE_SECONDS = 0.01;
    /** The outer and the inner stroke of the route line. */
    private static final int[][] ROUTE_COLOURS = {{74, 144, 226}, {154, 198, 220}};
    private static final int COLOUR_TOLERANCE = 12;
    /** A route across the ground floor in the overview covers some thousands of pixels. */
    private static final int LEAST_ROUTE_PIXELS = 1000;

    private final Phone phone;
    private final Journal journal;
    private final HostMoods host;
    private final Venue venue;
    private final boolean resets;
    private PathResult route;
    private int routePixelsBefore;
    private int routePixels;

    /** Unless it `resets`, the host does not end the trip, leave the camera view or clear the last search first. */
    Afterwards(Phone phone, Journal journal, HostMoods host, Venue venue, boolean resets) {
        this.phone = phone;
        this.journal = journal;
        this.host = host;
        this.venue = venue;
        this.resets = resets;
    }

    /** What it found, in a line. The journal fails the run at the first thing that does not work. */
    String check() {
        journal.call("the host comes back to the foreground", this::recover);
        journal.call("the sample venue opens", this::open);
        journal.call("a route to the Little Otter shows", this::showRoute);
        walk();
        return String.format("a route of %.0f m, %d route pixels where there were %d, arrived",
                getLastSearchTotalDistance(), routePixels, routePixelsBefore);
    }

    private void recover() {
        host.calm();
        host.install();
        Language.ENGLISH.use();
        phone.resumeWithNewContext();
        setEnableDebug(false);
        if (resets) {
            resetEngine();
            init();
            exitAr();
            clearSearhResult();
            setMapMode(MODE_BROWSE);
        }
        setDestinationThreshold(5);
        setRerouteThreshold(6);
        setPassDestinataionThreshold(10);
    }

    private void open() {
        try {
            venue.load();
        } catch (IOException error) {
            throw new UncheckedIOException(error);
        }
        Walker.standAt(GROUND, ENTRANCE_X, ENTRANCE_Y);
        phone.play(SETTLE_SECONDS);
        require(getPoiMapIdWithId(LITTLE_OTTER) == FIRST_FLOOR, "the library has not taken the sample venue");
        require(isMapSceneStarted(), "the map scene did not start");
        routePixelsBefore = routePixels("before");
    }

    private void showRoute() {
        List<PathResult> routes = searchPathByPOI(FROM_USER, LITTLE_OTTER, true, PATHS_ALL);
        require(!routes.isEmpty(), "there is no route from the entrance to the Little Otter");
        route = routes.get(0);
        setPreviewModeEnabled(false);
        showOverViewMode(180, 350, 360, 540, -1, -1, true);
        phone.play(SETTLE_SECONDS);
        routePixels = routePixels("route");
        require(routePixels - routePixelsBefore >= LEAST_ROUTE_PIXELS,
                "the route is not drawn: " + routePixels + " pixels of its colours, " + routePixelsBefore + " before");
    }

    private void walk() {
        var walker = new Walker();
        journal.call("guidance starts", () -> {
            host.timesHeard("onArrivalDestination");
            walker.follow(route);
            hideOverViewMode();
            setMapMode(MODE_NAVIGATION);
        });
        boolean[] walking = {true};
        while (walking[0]) {
            journal.call("a stride along the route", () -> {
                walking[0] = walker.step();
                phone.play(STRIDE_SECONDS);
            });
        }
        require(host.timesHeard("onArrivalDestination") > 0, "the walk did not arrive");
        require(qelGetCurrentNavitaionStep() == ARRIVED, "the step is " + qelGetCurrentNavitaionStep());
    }

    /** Saves the picture too, when the property "anyorder.pictures" names a folder. */
    private int routePixels(String name) {
        BufferedImage picture = phone.picture();
        String folder = System.getProperty("anyorder.pictures");
        if (folder != null) {
            try {
                ImageIO.write(picture, "png", Path.of(folder, name + ".png").toFile());
            } catch (IOException error) {
                throw new UncheckedIOException(error);
            }
        }
        int count = 0;
        for (int y = 0; y < picture.getHeight(); ++y) {
            for (int x = 0; x < picture.getWidth(); ++x) {
                if (isRouteColour(picture.getRGB(x, y))) ++count;
            }
        }
        return count;
    }

    private static boolean isRouteColour(int rgb) {
        int red = rgb >> 16 & 0xFF, green = rgb >> 8 & 0xFF, blue = rgb & 0xFF;
        for (int[] colour : ROUTE_COLOURS) {
            int off = Math.abs(red - colour[0]) + Math.abs(green - colour[1]) + Math.abs(blue - colour[2]);
            if (off <= COLOUR_TOLERANCE) return true;
        }
        return false;
    }

    private void require(boolean condition, String failure) {
        if (!condition) journal.fail(failure);
    }
}
