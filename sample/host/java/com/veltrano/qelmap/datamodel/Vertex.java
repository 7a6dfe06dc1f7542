package com.veltrano.qelmap.datamodel;

import java.util.ArrayList;

/** A node of the network. The ends of an {@link Edge} carry the id alone. */
public final class Vertex {
    private final int id;
    private float x;
    private float y;
    private float z;
    private int mapId;
    private ArrayList<Edge> fromEdges;
    private ArrayList<Edge> toEdges;

    public Vertex(int id) {
        this.id = id;
    }

    public int getId() { return id; }
    public float getX() { return x; }
    public float getY() { return y; }
    public float getZ() { return z; }
    public int getMapId() { return mapId; }
    public ArrayList<Edge> getFromEdges() { return fromEdges; }
    public ArrayList<Edge> getToEdges() { return toEdges; }

    public void setX(float value) { x = value; }
    public void setY(float value) { y = value; }
    public void setZ(float value) { z = value; }
    public void setMapId(int value) { mapId = value; }
    public void setFromEdges(ArrayList<Edge> value) { fromEdges = value; }
    public void setToEdges(ArrayList<Edge> value) { toEdges = value; }
}
