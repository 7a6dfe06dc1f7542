package com.veltrano.qelmap.datamodel;

/** A copy of the settings. Changing it changes nothing in the library. */
public final class NativeMapConfig {
    private float destinationThreshold;
    private float rerouteThreshold;
    private float passDestinationAlertThreadhols;
    private boolean debugEnable;
    private float navigationRecenterDelta;
    private float navigationRecenterWaitingTime;

    public float getDestinationThreshold() { return destinationThreshold; }
    public float getRerouteThreshold() { return rerouteThreshold; }
    public float getPassDestinationAlertThreadhols() { return passDestinationAlertThreadhols; }
    public boolean getDebugEnable() { return debugEnable; }
    public float getNavigationRecenterDelta() { return navigationRecenterDelta; }
    public float getNavigationRecenterWaitingTime() { return navigationRecenterWaitingTime; }

    public void setDestinationThreshold(float value) { destinationThreshold = value; }
    public void setRerouteThreshold(float value) { rerouteThreshold = value; }
    public void setPassDestinationAlertThreadhols(float value) { passDestinationAlertThreadhols = value; }
    public void setDebugEnable(boolean value) { debugEnable = value; }
    public void setNavigationRecenterDelta(float value) { navigationRecenterDelta = value; }
    public void setNavigationRecenterWaitingTime(float value) { navigationRecenterWaitingTime = value; }
}
