package com.veltrano.qelmap.datamodel;

/** A node of a route, with its neighbours on the route. The first has no previous, the last no next. */
public final class PathNode {
    private final Vertex previous;
    private final Vertex next;
    private final Vertex current;

    public PathNode(Vertex previous, Vertex next, Vertex current) {
        this.previous = previous;
        this.next = next;
        this.current = current;
    }

    public Vertex getPrevious() { return previous; }
    public Vertex getNext() { return next; }
    public Vertex getCurrent() { return current; }
}
