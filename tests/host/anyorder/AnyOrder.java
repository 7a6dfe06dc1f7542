import com.google.gson.JsonElement;
import com.google.gson.JsonParser;
import com.veltrano.sample.Phone;
import com.veltrano.sample.Venue;
import com.veltrano.sample.Walker;
import java.io.IOException;
import java.lang.reflect.Method;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Random;
import java.util.stream.Collectors;

/**
 * Calls the library at random, as no host should, and then shows that the sample venue still works.
 * Usage: AnyOrder [--calls N] [--seed S] [--hang-seconds T] [--no-reset]
 */
public final class AnyOrder {
    private static final String SHARE_KEY = "key-of-the-any-order-run";
    private static final int MOST_EARLY_CALLS = 40;
    private static final double MOOD_CHANGE_CHANCE = 0.005;
    private static final int GROUND = 1;
    private static final float ENTRANCE_X = 1024, ENTRANCE_Y = 2668;

    private AnyOrder() {}

    public static void main(String[] arguments) throws IOException {
        long calls = 100_000, seed = 1;
        double hangSeconds = 10;
        boolean resets = true;
        for (int i = 0; i < arguments.length; ++i) {
            switch (arguments[i]) {
                case "--calls" -> calls = Long.parseLong(arguments[++i]);
                case "--seed" -> seed = Long.parseLong(arguments[++i]);
                case "--hang-seconds" -> hangSeconds = Double.parseDouble(arguments[++i]);
                case "--no-reset" -> resets = false;
                default -> throw new IllegalArgumentException("Unknown option " + arguments[i]);
            }
        }
        Path scratch = Path.of(System.getProperty("java.io.tmpdir"));
        Path journalFile = Path.of(System.getProperty("anyorder.journal", scratch.resolve("journal").toString()));
        String replay = "scripts/anyorder --calls " + calls + " --seed " + seed + (resets ? "" : " --no-reset");
        var journal = new Journal(journalFile, hangSeconds, replay);
        journal.note("seed " + seed + ", " + calls + " calls");
        long start = System.nanoTime();

        System.loadLibrary("qelmap");
        var venue = new Venue(Venue.sampleFile());
        Path folder = Venue.sampleFile().getParent();
        var stroll = new Stroll(venue.document());
        List<Integer> knownIds = knownIds(venue.document(), stroll);
        var wild = new Wild(new Random(seed), knownIds);
        var host = new HostMoods(journal, new Wild(new Random(~seed), knownIds), SHARE_KEY);
        var driver = new Calls(journal, wild, new Documents(venue.document()),
                new Documents(Files.readString(folder.resolve("coupons.json"))),
                new Documents(Files.readString(folder.resolve("giftbox-state.json"))), stroll);
        host.callBackThrough(driver);

        driver.beforeStart(wild.random().nextInt(MOST_EARLY_CALLS));
        journal.note("the phone starts");
        var phone = new Phone(scratch, SHARE_KEY);
        host.install();
        driver.start(phone);
        driver.goodVenue();
        journal.call("the user stands at the entrance", () -> Walker.standAt(GROUND, ENTRANCE_X, ENTRANCE_Y));

        while (journal.count() < calls) {
            if (wild.chance(MOOD_CHANGE_CHANCE)) {
                host.change(wild);
            } else {
                driver.next();
            }
        }
        long made = journal.count();
        double seconds = (System.nanoTime() - start) / 1e9;
        journal.note("the host comes to its senses");
        String result = new Afterwards(phone, journal, host, venue, resets).check();

        System.out.printf("Seed %d: %d calls in %.0f s, no crash, hang or exception%n", seed, made, seconds);
        System.out.println("Calls by entry point: " + journal.counts());
        System.out.println("Seconds by entry point: " + journal.seconds());
        System.out.println("The slowest call: " + journal.slowest());
        List<String> missed = Natives.ALL.stream().map(Method::getName).distinct()
                .filter(name -> !journal.counts().containsKey(name)).toList();
        if (!missed.isEmpty()) System.out.println("Not called: " + missed);
        System.out.println("Then the sample venue worked: " + result);
        System.exit(0);
    }

    /** The floors, the places and some of the nodes of the sample venue. */
    private static List<Integer> knownIds(String venueText, Stroll stroll) {
        List<Integer> ids = new ArrayList<>(List.of(1, 2, 3, 4));
        for (JsonElement poi : JsonParser.parseString(venueText).getAsJsonObject().getAsJsonArray("pois")) {
            ids.add(poi.getAsJsonObject().get("id").getAsInt());
        }
        ids.addAll(stroll.nodeIds().stream().sorted().limit(20).collect(Collectors.toList()));
        return ids;
    }
}
