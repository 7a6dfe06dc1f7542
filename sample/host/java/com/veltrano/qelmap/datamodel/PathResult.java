package com.veltrano.qelmap.datamodel;

import java.util.ArrayList;

/** A route. */
public final class PathResult {
    private final Vertex start;
    private final Vertex end;
    private final ArrayList<PathNode> nodes;
    private final float weight;

    public PathResult(Vertex start, Vertex end, ArrayList<PathNode> nodes, float weight) {
        this.start = start;
        this.end = end;
        this.nodes = nodes;
        this.weight = weight;
    }

    public Vertex getStart() { return start; }
    public Vertex getEnd() { return end; }
    public ArrayList<PathNode> getNodes() { return nodes; }
    public float getWeight() { return weight; }
}
