package com.veltrano.sample;

import static com.veltrano.qelmap.QELMapSurface.TOUCH_BEGAN;
import static com.veltrano.qelmap.QELMapSurface.TOUCH_ENDED;
import static com.veltrano.qelmap.QELMapSurface.TOUCH_MOVED;

import com.qel.mapsdk.app.QELMapActivity;
import com.veltrano.qelmap.QELMapConfig;
import com.veltrano.qelmap.QELMapSurface;
import java.awt.image.BufferedImage;
import java.io.File;
import java.nio.file.Path;

/** Starts the library and gives it a screen. Positions are in points, y down. Keep it on one thread. */
public final class Phone {
    public static final int WIDTH = 360, HEIGHT = 640, DENSITY = 2;
    private static final int WIDTH_PX = WIDTH * DENSITY, HEIGHT_PX = HEIGHT * DENSITY;
    private static final float FRAME_SECONDS = 1f / 30;

    private EglContext context;

    public Phone(Path writableFolder, String shareKey) {
        System.loadLibrary("qelmap");
        String[] fonts = System.getProperty("qelmap.fonts").split(File.pathSeparator);
        QELMapSurface.nativeConfigure(System.getProperty("qelmap.assets"), writableFolder.toString(), fonts, shareKey);
        QELMapActivity.nativeSetScreenInfo(WIDTH_PX, HEIGHT_PX, DENSITY);
        Language.ENGLISH.use();
        QELMapConfig.init();
        resumeWithNewContext();
        QELMapConfig.startLoadingScene();
    }

    /** Gives the context up, as Android may when the app goes to the background. */
    public void pause() {
        QELMapSurface.nativePause();
        loseContext();
    }

    public void resumeWithNewContext() {
        replaceContext();
        QELMapSurface.nativeSurfaceCreated(WIDTH_PX, HEIGHT_PX);
        QELMapSurface.nativeResume();
    }

    /** Destroys the context, if there is one, and makes a new one current. The library is not told. */
    public void replaceContext() {
        loseContext();
        context = new EglContext(WIDTH_PX, HEIGHT_PX, QELMapSurface.nativeContextAttributes());
    }

    public void loseContext() {
        if (context != null) context.close();
        context = null;
    }

    public boolean hasContext() { return context != null; }

    /** The last frame. */
    public BufferedImage picture() { return context.picture(); }

    public void drawFrame() { QELMapSurface.nativeDrawFrame(FRAME_SECONDS); }

    /** Draws the frames of that much time, without waiting between them. */
    public void play(double seconds) {
        for (double left = seconds; left > 0; left -= FRAME_SECONDS) drawFrame();
    }

    public void touch(int phase, float x, float y) {
        QELMapSurface.nativeTouch(phase, new int[] {0}, new float[] {x * DENSITY}, new float[] {y * DENSITY});
    }

    public void tap(float x, float y) {
        touch(TOUCH_BEGAN, x, y);
        drawFrame();
        touch(TOUCH_ENDED, x, y);
    }

    /** Two fingers come down around the point, and spread by the factor. */
    public void pinch(float x, float y, float factor) {
        final float reach = 80;
        final int restingReports = 10;
        // The map takes two fingers for a pinch only once they have travelled some way.
        touchWithTwo(TOUCH_BEGAN, x, y, reach / 2);
        touchWithTwo(TOUCH_MOVED, x, y, reach);
        // They rest before they lift, or the zoom would run on.
        for (int i = 0; i < restingReports; ++i) touchWithTwo(TOUCH_MOVED, x, y, reach * factor);
        touchWithTwo(TOUCH_ENDED, x, y, reach * factor);
    }

    private void touchWithTwo(int phase, float x, float y, float reach) {
        float[] xs = {(x - reach) * DENSITY, (x + reach) * DENSITY};
        QELMapSurface.nativeTouch(phase, new int[] {0, 1}, xs, new float[] {y * DENSITY, y * DENSITY});
    }
}
