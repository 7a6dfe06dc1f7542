package com.qel.mapsdk.app;

import com.qel.mapsdk.cms.model.Pois;
import com.veltrano.qelmap.datamodel.MapState;
import java.util.function.UnaryOperator;

/** The screen that holds the map. On Android this is the app's activity. */
public class QELMapActivity {
    private static UnaryOperator<String> texts = key -> "";

    public MapState mapState = new MapState();
    public Pois selectedPOI;
    public boolean isIndoorMode;

    public static void setTexts(UnaryOperator<String> textOfKey) { texts = textOfKey; }

    public static native void nativeSetScreenInfo(int widthPx, int heightPx, float density);
    public static native void nativeSetLangId(int id);
    public static native void nativeSetMapState(MapState state);
    /** Writes the view, {@link #selectedPOI} and {@link #isIndoorMode} into {@link #mapState}. */
    public native void nativeUpdateMapState();

    // Called by the library.
    static String getLocalizedString(String key) { return texts.apply(key); }
}
