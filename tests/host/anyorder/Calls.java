import com.qel.mapsdk.app.QELMapActivity;
import com.qel.mapsdk.cms.model.Pois;
import com.qel.mapsdk.location.QELBeacon;
import com.veltrano.qelmap.QELMapConfig;
import com.veltrano.qelmap.QELMapSurface;
import com.veltrano.qelmap.analytics.AnalyticsLogger;
import com.veltrano.qelmap.datamodel.MapState;
import com.veltrano.sample.Phone;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Map;
import java.util.function.Consumer;
import java.util.stream.Stream;

/**
 * Calls the library's entry points at random, through the journal. Which calls it makes depends on the seed alone;
 * those that the host makes from inside callbacks depend on the callbacks too.
 */
final class Calls {
    private static final float FRAME_SECONDS = 1f / 30;
    private static final int WIDTH_PX = Phone.WIDTH * Phone.DENSITY, HEIGHT_PX = Phone.HEIGHT * Phone.DENSITY;
    /** These take the surface, the context or the library's set-up, and are made only by their own actions. */
    private static final List<String> LIFECYCLE = List.of("nativeConfigure", "nativeSurfaceCreated",
            "nativeSurfaceChanged", "nativeDrawFrame", "nativePause", "nativeResume");

    private record Action(int weight, Runnable run) {}

    private static final List<Method> BETWEEN_FRAMES =
            Natives.ALL.stream().filter(method -> !LIFECYCLE.contains(method.getName())).toList();

    private final Journal journal;
    private final Wild wild;
    private final Documents venue;
    private final Documents coupons;
    private final Documents giftBoxes;
    private final Stroll stroll;
    private Phone phone;
    private final List<Action> actions = new ArrayList<>();
    private final Map<String, Consumer<Wild>> special;
    private int totalWeight;

    Calls(Journal journal, Wild wild, Documents venue, Documents coupons, Documents giftBoxes, Stroll stroll) {
        this.journal = journal;
        this.wild = wild;
        this.venue = venue;
        this.coupons = coupons;
        this.giftBoxes = giftBoxes;
        this.stroll = stroll;
        special = Map.of("nativeParseJson", this::spoiltVenue, "nativeParseCouponJson",
                with -> spoilt("nativeParseCouponJson", coupons, QELMapConfig::nativeParseCouponJson, with),
                "setGiftBoxJsonString",
                with -> spoilt("setGiftBoxJsonString", giftBoxes, QELMapConfig::setGiftBoxJsonString, with),
                "nativeTouch", this::touch, "nativeSurfaceCreated", with -> newSurface(),
                "nativeSurfaceChanged", with -> changeSurface(), "nativeDrawFrame", with -> frame(),
                "nativePause", with -> pause(), "nativeResume", with -> resume());

        // Most of what a host does, and then each entry point once more.
        add(30, this::frame);
        add(10, () -> touch(wild));
        add(10, this::walk);
        add(2, this::goodVenue);
        add(3, this::routeToAPlace);
        add(1, this::guide);
        add(1, this::loseContext);
        for (Method method : Natives.ALL) add(1, () -> any(method, wild));
    }

    /** Calls that a host might make before it has set the library up. */
    void beforeStart(int count) {
        for (int i = 0; i < count; ++i) any(wild.pick(BETWEEN_FRAMES), wild);
    }

    /** From here on the calls may take the surface. */
    void start(Phone started) { phone = started; }

    void next() {
        int roll = wild.random().nextInt(totalWeight);
        for (Action action : actions) {
            roll -= action.weight;
            if (roll < 0) {
                action.run.run();
                return;
            }
        }
    }

    /** One call from inside a callback: any entry point but those of the surface. */
    void nested(Wild with) { any(with.pick(BETWEEN_FRAMES), with); }

    void goodVenue() {
        call("nativeParseJson(the good venue)", () -> QELMapConfig.nativeParseJson(venue.good()));
        call("nativeParseCouponJson(the good coupons)", () -> QELMapConfig.nativeParseCouponJson(coupons.good()));
        call("setGiftBoxJsonString(the good state)", () -> QELMapConfig.setGiftBoxJsonString(giftBoxes.good()));
    }

    private void add(int weight, Runnable run) {
        actions.add(new Action(weight, run));
        totalWeight += weight;
    }

    private void any(Method method, Wild with) {
        Consumer<Wild> own = special.get(method.getName());
        if (own != null) {
            own.accept(with);
        } else {
            generic(method, with);
        }
    }

    private void generic(Method method, Wild with) {
        Object[] arguments = Stream.of(method.getParameterTypes()).map(type -> argument(type, with)).toArray();
        Object self = receiverOf(method, with);
        String on = self instanceof QELMapActivity activity ? " on " + Descriptions.of(activity) : "";
        call(method.getName() + "(" + Descriptions.of(arguments) + ")" + on, () -> {
            try {
                method.invoke(self, arguments);
            } catch (InvocationTargetException thrown) {
                throw new IllegalStateException("the entry point let out " + thrown.getCause(), thrown.getCause());
            } catch (IllegalAccessException impossible) {
                throw new IllegalStateException(impossible);
            }
        });
    }

    private Object receiverOf(Method method, Wild with) {
        if (Modifier.isStatic(method.getModifiers())) return null;
        if (method.getDeclaringClass() == AnalyticsLogger.class) return AnalyticsLogger.getInstance();
        var activity = new QELMapActivity();
        if (with.chance(0.2)) activity.mapState = null;
        if (with.chance(0.7)) activity.selectedPOI = new Pois(with.chance(0.8) ? with.integer() : with.wideReal());
        activity.isIndoorMode = with.bool();
        return activity;
    }

    private Object argument(Class<?> type, Wild with) {
        if (type == int.class) return with.integer();
        if (type == float.class) return with.real();
        if (type == double.class) return with.wideReal();
        if (type == boolean.class) return with.bool();
        if (with.chance(0.1)) return null;
        if (type == String.class) return with.text();
        if (type == MapState.class) return mapState(with);
        if (type == List.class) return beacons(with);
        if (type == String[].class) return Stream.generate(with::text).limit(with.length() % 8).toArray(String[]::new);
        throw new IllegalArgumentException("no values for " + type);
    }

    private static MapState mapState(Wild with) {
        var state = new MapState();
        state.setMapCoordPivotX(with.real());
        state.setMapCoordPivotY(with.real());
        state.setMapCoordPositionX(with.real());
        state.setMapCoordPositionY(with.real());
        state.setMapCoordScale(with.chance(0.5) ? with.random().nextFloat() * 2 : with.real());
        state.setMapCoordTilt(with.real());
        state.setMapCoordRotation(with.real());
        state.setMapId(with.integer());
        state.setMapMode(with.integer());
        state.setSelectedPOIId(with.integer());
        state.setIndoor(with.bool());
        return state;
    }

    private static List<QELBeacon> beacons(Wild with) {
        List<QELBeacon> beacons = new ArrayList<>();
        int count = with.length();
        for (int i = 0; i < count; ++i) {
            boolean isNull = with.chance(0.05);
            beacons.add(isNull ? null : new QELBeacon(with.integer(), with.integer(), with.wideReal(), with.bool()));
        }
        return beacons;
    }

    private void frame() {
        if (!phone.hasContext()) {
            resumeWithNewContext();
            return;
        }
        float seconds = wild.chance(0.9) ? FRAME_SECONDS : wild.real() / 100;
        call("nativeDrawFrame(" + seconds + ")", () -> QELMapSurface.nativeDrawFrame(seconds));
    }

    private void touch(Wild with) {
        int phase = with.chance(0.95) ? with.random().nextInt(4) : with.integer();
        int fingers = with.chance(0.9) ? 1 + with.random().nextInt(2) : with.length();
        int[] ids = new int[fingers];
        float[] xs = new float[fingers], ys = new float[fingers];
        for (int i = 0; i < fingers; ++i) {
            ids[i] = with.chance(0.95) ? i : with.integer();
            xs[i] = with.chance(0.95) ? with.random().nextFloat() * WIDTH_PX : with.real();
            ys[i] = with.chance(0.95) ? with.random().nextFloat() * HEIGHT_PX : with.real();
        }
        int[] sentIds = with.chance(0.03) ? null : with.chance(0.03) ? Arrays.copyOf(ids, fingers + 1) : ids;
        float[] sentYs = with.chance(0.03) ? null : ys;
        call("nativeTouch(" + Descriptions.of(new Object[] {phase, sentIds, xs, sentYs}) + ")",
                () -> QELMapSurface.nativeTouch(phase, sentIds, xs, sentYs));
    }

    private void walk() {
        Stroll.Fix fix = stroll.next(wild);
        call("onCompassUpdate(" + fix.heading() + ")", () -> QELMapConfig.onCompassUpdate(fix.heading()));
        call("onIndoorLocationUpdate(1, " + fix.mapId() + ", " + fix.x() + ", " + fix.y() + ", 0)",
                () -> QELMapConfig.onIndoorLocationUpdate(QELMapConfig.BEACON_ORDINARY, fix.mapId(), fix.x(),
                        fix.y(), 0));
    }

    private void routeToAPlace() {
        int place = wild.integer();
        int mode = wild.random().nextInt(3);
        call("searchPathByPOI(-1, " + place + ", true, " + mode + ")",
                () -> QELMapConfig.searchPathByPOI(QELMapConfig.FROM_USER, place, true, mode));
        if (wild.bool()) {
            boolean followUserFloor = wild.bool();
            call("showOverViewMode(180, 350, 360, 540, -1, -1, " + followUserFloor + ")",
                    () -> QELMapConfig.showOverViewMode(180, 350, 360, 540, -1, -1, followUserFloor));
        }
    }

    private void guide() {
        call("setMapMode(1)", () -> QELMapConfig.setMapMode(QELMapConfig.MODE_NAVIGATION));
    }

    private void spoiltVenue(Wild with) {
        if (with.chance(0.3)) {
            goodVenue();
        } else {
            spoilt("nativeParseJson", venue, QELMapConfig::nativeParseJson, with);
        }
    }

    private void spoilt(String name, Documents documents, Consumer<String> load, Wild with) {
        Documents.Spoilt document = documents.spoil(with);
        call(name + "(" + document.how() + ")", () -> load.accept(document.text()));
    }

    /** On Android a new surface always comes with a new context. */
    private void newSurface() {
        phone.replaceContext();
        boolean usual = wild.chance(0.8);
        int width = usual ? WIDTH_PX : wild.integer(), height = usual ? HEIGHT_PX : wild.integer();
        call("nativeSurfaceCreated(" + width + ", " + height + ") in a new context",
                () -> QELMapSurface.nativeSurfaceCreated(width, height));
    }

    private void changeSurface() {
        boolean usual = wild.chance(0.5);
        int width = usual ? WIDTH_PX : wild.integer(), height = usual ? HEIGHT_PX : wild.integer();
        call("nativeSurfaceChanged(" + width + ", " + height + ")",
                () -> QELMapSurface.nativeSurfaceChanged(width, height));
    }

    private void pause() { call("nativePause", QELMapSurface::nativePause); }

    private void resume() { call("nativeResume", QELMapSurface::nativeResume); }

    private void loseContext() {
        pause();
        phone.loseContext();
        journal.note("the context is gone");
    }

    private void resumeWithNewContext() {
        phone.replaceContext();
        call("nativeSurfaceCreated(" + WIDTH_PX + ", " + HEIGHT_PX + ") in a new context",
                () -> QELMapSurface.nativeSurfaceCreated(WIDTH_PX, HEIGHT_PX));
        resume();
    }

    private void call(String description, Runnable body) { journal.call(description, body); }
}
