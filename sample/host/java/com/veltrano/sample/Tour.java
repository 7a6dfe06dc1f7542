package com.veltrano.sample;

import com.veltrano.qelmap.QELMapConfig;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import javax.imageio.ImageIO;

/** Plays a trip to another floor without a window, prints its steps and saves a picture of each stage. */
final class Tour {
    private static final double SETTLE_SECONDS = 1.5;
    private static final double STRIDE_SECONDS = 0.1;
    private static final int MOST_LOADING_FRAMES = 100;
    private static final int STRIDES_BEFORE_PICTURE = 12;

    private final Phone phone;
    private final Path folder;
    private final Guide guide = new Guide(this::print, this::print);
    private String lastLine = "";
    private int pictures;

    Tour(Phone phone, Path folder) throws IOException {
        this.phone = phone;
        this.folder = Files.createDirectories(folder);
    }

    void play(Venue venue) throws IOException {
        open(venue);
        save("map");

        int destination = chooseDestination(venue);
        System.out.printf("To %s: %.0f m, %.0f s%n", QELMapConfig.getPoiNameWithId(destination),
                QELMapConfig.getLastSearchTotalDistance(), QELMapConfig.getLastSearchTotalTimeInSec());
        save("overview");

        walk();
        if (!guide.hasArrived()) throw new IOException("The walk ended without an arrival");
        save("arrived");

        Language.CHINESE.use();
        save("chinese");
    }

    private void open(Venue venue) throws IOException {
        long start = System.nanoTime();
        guide.enter(venue);
        for (int frame = 0; !QELMapConfig.isMapSceneStarted(); ++frame) {
            if (frame == MOST_LOADING_FRAMES) throw new IOException("The map did not open");
            phone.drawFrame();
        }
        phone.picture(); // Waits for the frame to be drawn.
        System.out.printf("From the venue text to the first map frame: %.0f ms%n", (System.nanoTime() - start) / 1e6);
    }

    private int chooseDestination(Venue venue) throws IOException {
        for (Venue.Place place : venue.places) {
            if (place.mapId != QELMapConfig.getCurrentLocationMapId() && guide.goTo(place.id)) return place.id;
        }
        throw new IOException("The tour needs a point of interest that can be reached on another floor");
    }

    private void walk() throws IOException {
        guide.walkTheRoute();
        int floor = QELMapConfig.getCurrentLocationMapId();
        for (int stride = 1; guide.walker.step(); ++stride) {
            phone.play(STRIDE_SECONDS);
            if (stride == STRIDES_BEFORE_PICTURE) save("walking");
            if (floor != QELMapConfig.getCurrentLocationMapId()) save("new-floor");
            floor = QELMapConfig.getCurrentLocationMapId();
        }
    }

    private void save(String stage) throws IOException {
        phone.play(SETTLE_SECONDS);
        Path file = folder.resolve(++pictures + "-" + stage + ".png");
        ImageIO.write(phone.picture(), "png", file.toFile());
        System.out.println("Saved " + file);
    }

    private void print(String line) {
        if (line.isEmpty() || line.equals(lastLine)) return;
        lastLine = line;
        System.out.println("  " + line.replace('\n', ' '));
    }
}
