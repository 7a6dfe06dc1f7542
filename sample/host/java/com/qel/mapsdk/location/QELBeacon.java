package com.qel.mapsdk.location;

/** A beacon that the phone hears. */
public final class QELBeacon {
    private final int majorIntValue;
    private final int rssiIntValue;
    private final double distance;
    private final boolean usingForTrilateration;

    public QELBeacon(int majorIntValue, int rssiIntValue, double distance, boolean usingForTrilateration) {
        this.majorIntValue = majorIntValue;
        this.rssiIntValue = rssiIntValue;
        this.distance = distance;
        this.usingForTrilateration = usingForTrilateration;
    }

    public int getMajorIntValue() { return majorIntValue; }
    public int getRssiIntValue() { return rssiIntValue; }
    public double getDistance() { return distance; }
    public boolean getUsingForTrilateration() { return usingForTrilateration; }
}
