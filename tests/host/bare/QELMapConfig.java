package com.veltrano.qelmap;

import java.util.ArrayList;
import java.util.List;

/** A host with one callback, one of the wrong signature, and none of the other classes. */
public final class QELMapConfig {
    public static final List<Integer> modes = new ArrayList<>();

    public static native void init();
    public static native void nativeParseJson(String json);
    public static native void onIndoorLocationUpdate(int beaconType, int mapId, double x, double y, double z);
    public static native ArrayList<?> searchPathByPOI(int from, int poiId, boolean show, int mode);
    public static native float getLastSearchTotalDistance();
    public static native void setMapMode(int mode);
    public static native void sharePOI(String id);
    public static native Object getMapConfig();

    static void onMapModeChanged(int mode) { modes.add(mode); }
    static void showLoading(int unexpected) { modes.add(-1); }
}
