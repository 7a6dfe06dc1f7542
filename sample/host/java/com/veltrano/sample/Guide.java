package com.veltrano.sample;

import static com.veltrano.qelmap.QELMapConfig.FROM_USER;

import com.veltrano.qelmap.QELMapConfig;
import com.veltrano.qelmap.QELMapListener;
import com.veltrano.qelmap.datamodel.PathResult;
import java.io.IOException;
import java.util.List;
import java.util.function.Consumer;
import java.util.function.Supplier;

/** The app's logic: it finds the routes that the user asks for, and passes on what the library has to say. */
final class Guide implements QELMapListener {
    /** The part of the screen that the overview fits a route into, clear of the bars. In points, y up. */
    private static final float OVERVIEW_CENTRE_Y = 330, OVERVIEW_HEIGHT = 440;
    private static final float UNSET = -1;

    final Walker walker = new Walker();
    private final Consumer<String> showStep;
    private final Consumer<String> showBanner;

    private Supplier<List<PathResult>> search;
    private PathResult route;
    private int pathMode = QELMapConfig.PATHS_ALL;
    private String banner = "";
    private boolean venueAccepted;
    private boolean arrived;

    Guide(Consumer<String> showStep, Consumer<String> showBanner) {
        this.showStep = showStep;
        this.showBanner = showBanner;
        QELMapConfig.setListener(this);
    }

    /** Loads the venue, and puts the user at its first point of interest. */
    void enter(Venue venue) throws IOException {
        venue.load();
        if (!venueAccepted) throw new IOException("The library refused the venue document; its reason is above");
        if (venue.places.isEmpty()) return;
        Venue.Place first = venue.places.get(0);
        Walker.standAt(first.mapId, first.x, first.y);
    }

    /** False when there is no route. */
    boolean goTo(int poiId) {
        return showRoute(() -> QELMapConfig.searchPathByPOI(FROM_USER, poiId, true, pathMode));
    }

    void setPathMode(int mode) {
        pathMode = mode;
        QELMapConfig.setCurrentBestPathMode(mode);
        if (route != null) showRoute(search);
    }

    void walkTheRoute() {
        if (route == null) {
            showBanner.accept("Choose a destination first");
            return;
        }
        QELMapConfig.setMapMode(QELMapConfig.MODE_NAVIGATION);
        QELMapConfig.hideOverViewMode();
    }

    boolean hasArrived() { return arrived; }

    private boolean showRoute(Supplier<List<PathResult>> newSearch) {
        walker.stop();
        arrived = false;
        showStep.accept("");
        showBanner.accept("");
        QELMapConfig.setMapMode(QELMapConfig.MODE_BROWSE);
        QELMapConfig.clearSearhResult();
        search = newSearch;
        route = search.get().stream().findFirst().orElse(null);
        if (route == null) return false;
        QELMapConfig.setPreviewModeEnabled(false);
        QELMapConfig.showOverViewMode(
                Phone.WIDTH / 2f, OVERVIEW_CENTRE_Y, Phone.WIDTH, OVERVIEW_HEIGHT, UNSET, UNSET, true);
        return true;
    }

    private void setBanner(String text, boolean visible) {
        if (!visible && !banner.equals(text)) return;
        banner = visible ? text : "";
        showBanner.accept(banner);
    }

    @Override
    public void onMapEngineInitialFinish() { venueAccepted = true; }

    @Override
    public void showOverviewWithPOI(String poiId) { goTo(Integer.parseInt(poiId)); }

    @Override
    public void showOverviewWithXYFloorId(float x, float y, float floorId) {
        showRoute(() -> QELMapConfig.searchPathByXYFloorId(FROM_USER, x, y, floorId, true, pathMode));
    }

    @Override
    public void showOverviewToGiftboxWithXYFloorId(float x, float y, float floorId) {
        showRoute(() -> QELMapConfig.searchPathToGiftboxByXYFloorId(FROM_USER, x, y, floorId, UNSET, true, pathMode));
    }

    /** Guidance starts here, whether by the map's own button or by ours. */
    @Override
    public void onMapModeChanged(int mode) {
        if (mode != QELMapConfig.MODE_NAVIGATION || route == null) return;
        walker.follow(route);
        route = null;
    }

    @Override
    public void onStepMessageUpdate(int step, String text, String subText, String icon, float seconds, float metres) {
        showStep.accept(text);
    }

    @Override
    public void onArrivalDestination() { arrived = true; }

    @Override
    public void setNoRouterBannerVisible(boolean visible) { setBanner("There is no route", visible); }

    @Override
    public void setRerouteBannerVisible(boolean visible) { setBanner("Finding a new route", visible); }

    @Override
    public void setNoLiftBannerVisible(boolean visible) { setBanner("There is no lift on this route", visible); }

    @Override
    public void setChangeEscalatorDirectionBannerVisible(boolean visible) {
        setBanner("An escalator on this route will soon change direction", visible);
    }

    @Override
    public void onLocationShare(String message, String path) {
        showBanner.accept("The share link is on the console");
        System.out.println(message + " " + path);
    }

    @Override
    public String encrypt(String plainText, String key) { return ShareCipher.encrypt(plainText, key); }

    @Override
    public String decrypt(String cipherText, String key) { return ShareCipher.decrypt(cipherText, key); }
}
