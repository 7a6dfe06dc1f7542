package com.veltrano.qelmap;

/** The GL surface and its input. The host owns the context and the frame loop. */
public final class QELMapSurface {
    public static final int TOUCH_BEGAN = 0, TOUCH_MOVED = 1, TOUCH_ENDED = 2, TOUCH_CANCELLED = 3;

    /** What the library asks of the phone. */
    public interface Device {
        default void setFrameInterval(float seconds) {}
        default void setAccelerometerEnabled(boolean enabled) {}
        default void vibrate(float seconds) {}
    }

    private static Device device = new Device() {};

    private QELMapSurface() {}

    public static void setDevice(Device newDevice) { device = newDevice; }

    /** First, and once. The fonts are in fallback order. */
    public static native void nativeConfigure(
            String assetDir, String writableDir, String[] fontFiles, String shareKeyText);
    /** The bits of red, green, blue, alpha, depth and stencil. */
    public static native int[] nativeContextAttributes();
    /** With the context current. Every call after the first means a new context. */
    public static native void nativeSurfaceCreated(int widthPx, int heightPx);
    public static native void nativeSurfaceChanged(int widthPx, int heightPx);
    /** Draws into the bound framebuffer. */
    public static native void nativeDrawFrame(float secondsSinceLastFrame);
    /** In pixels, with y down. */
    public static native void nativeTouch(int phase, int[] ids, float[] xs, float[] ys);
    /** In g. */
    public static native void nativeAcceleration(double x, double y, double z);
    public static native void nativePause();
    public static native void nativeResume();

    // Called by the library.
    static void setFrameInterval(float seconds) { device.setFrameInterval(seconds); }
    static void setAccelerometerEnabled(boolean enabled) { device.setAccelerometerEnabled(enabled); }
    static void vibrate(float seconds) { device.vibrate(seconds); }
}
