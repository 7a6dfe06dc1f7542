package com.veltrano.sample;

import java.awt.image.BufferedImage;
import java.awt.image.DataBufferInt;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;

/** An off-screen OpenGL ES 2 context, current on the thread that makes it. */
final class EglContext implements AutoCloseable {
    static {
        System.loadLibrary("sample_egl");
    }

    private final int width;
    private final int height;
    private final ByteBuffer pixels;

    EglContext(int width, int height, int[] bits) {
        if (!create(width, height, bits)) throw new IllegalStateException("EGL has no OpenGL ES 2 context to offer");
        this.width = width;
        this.height = height;
        pixels = ByteBuffer.allocateDirect(width * height * Integer.BYTES).order(ByteOrder.LITTLE_ENDIAN);
    }

    BufferedImage picture() {
        readPixels(width, height, pixels);
        var image = new BufferedImage(width, height, BufferedImage.TYPE_INT_BGR);
        int[] target = ((DataBufferInt) image.getRaster().getDataBuffer()).getData();
        var rowsFromBottom = pixels.asIntBuffer();
        for (int row = height - 1; row >= 0; --row) rowsFromBottom.get(target, row * width, width);
        return image;
    }

    @Override
    public void close() { destroy(); }

    private static native boolean create(int width, int height, int[] bits);
    private static native void destroy();
    private static native void readPixels(int width, int height, ByteBuffer rgba);
}
