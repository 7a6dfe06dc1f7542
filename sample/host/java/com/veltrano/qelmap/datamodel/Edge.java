package com.veltrano.qelmap.datamodel;

/** A one-way stretch between two nodes. */
public final class Edge {
    private final Vertex from;
    private final Vertex to;
    private final double weight;
    private final double distance;
    private final int condition;
    private final int pathType;

    public Edge(Vertex from, Vertex to, double weight, double distance, int condition, int pathType) {
        this.from = from;
        this.to = to;
        this.weight = weight;
        this.distance = distance;
        this.condition = condition;
        this.pathType = pathType;
    }

    public Vertex getFrom() { return from; }
    public Vertex getTo() { return to; }
    public double getWeight() { return weight; }
    public double getDistance() { return distance; }
    public int getCondition() { return condition; }
    public int getPathType() { return pathType; }
}
