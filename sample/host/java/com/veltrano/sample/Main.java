package com.veltrano.sample;

import java.awt.GraphicsEnvironment;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HashMap;
import java.util.Map;
import java.util.Set;
import java.util.UUID;
import javax.swing.SwingUtilities;

/** Opens the window, or plays the tour when asked to or when there is no display. */
public final class Main {
    private static final String USAGE = "Usage: scripts/demo [--venue FILE] [--tour FOLDER]";

    private Main() {}

    public static void main(String[] arguments) {
        Map<String, Path> options = new HashMap<>();
        for (int i = 0; i < arguments.length; i += 2) {
            if (!Set.of("--venue", "--tour").contains(arguments[i]) || i + 1 == arguments.length) fail(USAGE);
            options.put(arguments[i], Path.of(arguments[i + 1]));
        }
        SwingUtilities.invokeLater(() -> {
            try {
                run(options);
            } catch (IOException | RuntimeException error) {
                fail(error.getClass() == IOException.class ? error.getMessage() : error.toString());
            }
        });
    }

    private static void run(Map<String, Path> options) throws IOException {
        var venue = new Venue(options.getOrDefault("--venue", Venue.sampleFile()));
        Path home = Path.of(System.getProperty("qelmap.home"));
        // Without a key of the deployment's, links work for this run only.
        String shareKey = System.getenv().getOrDefault("QELMAP_SHARE_KEY", UUID.randomUUID().toString());
        var phone = new Phone(Files.createDirectories(home.resolve("cache")), shareKey);

        if (options.containsKey("--tour") || GraphicsEnvironment.isHeadless()) {
            new Tour(phone, options.getOrDefault("--tour", home.resolve("tour"))).play(venue);
            System.exit(0);
        }
        new MapWindow(phone, venue).show();
    }

    private static void fail(String message) {
        System.err.println(message);
        System.exit(1);
    }
}
