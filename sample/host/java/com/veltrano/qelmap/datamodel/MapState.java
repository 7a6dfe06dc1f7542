package com.veltrano.qelmap.datamodel;

/** The view, as saved and restored. */
public final class MapState {
    private float mapCoordPivotX;
    private float mapCoordPivotY;
    private float mapCoordPositionX;
    private float mapCoordPositionY;
    private float mapCoordScale;
    private float mapCoordTilt;
    private float mapCoordRotation;
    private int mapId;
    private int mapMode;
    private int selectedPOIId;
    private boolean indoor;

    public float getMapCoordPivotX() { return mapCoordPivotX; }
    public float getMapCoordPivotY() { return mapCoordPivotY; }
    public float getMapCoordPositionX() { return mapCoordPositionX; }
    public float getMapCoordPositionY() { return mapCoordPositionY; }
    public float getMapCoordScale() { return mapCoordScale; }
    public float getMapCoordTilt() { return mapCoordTilt; }
    public float getMapCoordRotation() { return mapCoordRotation; }
    public int getMapId() { return mapId; }
    public int getMapMode() { return mapMode; }
    public int getSelectedPOIId() { return selectedPOIId; }
    public boolean getIndoor() { return indoor; }

    public void setMapCoordPivotX(float value) { mapCoordPivotX = value; }
    public void setMapCoordPivotY(float value) { mapCoordPivotY = value; }
    public void setMapCoordPositionX(float value) { mapCoordPositionX = value; }
    public void setMapCoordPositionY(float value) { mapCoordPositionY = value; }
    public void setMapCoordScale(float value) { mapCoordScale = value; }
    public void setMapCoordTilt(float value) { mapCoordTilt = value; }
    public void setMapCoordRotation(float value) { mapCoordRotation = value; }
    public void setMapId(int value) { mapId = value; }
    public void setMapMode(int value) { mapMode = value; }
    public void setSelectedPOIId(int value) { selectedPOIId = value; }
    public void setIndoor(boolean value) { indoor = value; }
}
