package com.qel.mapsdk.cms.model;

/** A point of interest, as the app knows it. */
public final class Pois {
    private final double id;

    public Pois(double id) {
        this.id = id;
    }

    public double getId() { return id; }
}
