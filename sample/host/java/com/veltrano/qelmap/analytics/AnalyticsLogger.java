package com.veltrano.qelmap.analytics;

import com.veltrano.qelmap.datamodel.MapState;
import java.util.Map;
import java.util.function.BiConsumer;

/** Takes the library's analytics events. */
public final class AnalyticsLogger {
    private static final AnalyticsLogger INSTANCE = new AnalyticsLogger();

    public final MapState mapState = new MapState();
    private BiConsumer<String, Map<String, Object>> sink = (name, parameters) -> {};

    private AnalyticsLogger() {}

    public static AnalyticsLogger getInstance() { return INSTANCE; }

    public void setSink(BiConsumer<String, Map<String, Object>> newSink) { sink = newSink; }

    /** Writes the floor, the mode and the view without its rotation into {@link #mapState}. */
    public native void nativeUpdateMapState();

    // Called by the library.
    void logEvent(String name, Map<String, Object> parameters) { sink.accept(name, parameters); }
}
