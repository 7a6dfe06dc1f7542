package com.veltrano.sample;

import com.veltrano.qelmap.QELMapConfig;
import com.veltrano.qelmap.datamodel.PathNode;
import com.veltrano.qelmap.datamodel.PathResult;
import com.veltrano.qelmap.datamodel.Vertex;
import java.util.ArrayDeque;
import java.util.Queue;

/** Stands in for the phone's positioning and compass: it reports a user who walks along a route. */
public final class Walker {
    /** In floor-plan units. */
    private static final double STRIDE = 24;

    private record Fix(int mapId, double x, double y, float heading) {}

    private final Queue<Fix> fixes = new ArrayDeque<>();

    public static void standAt(int mapId, double x, double y) {
        QELMapConfig.onIndoorLocationUpdate(QELMapConfig.BEACON_ORDINARY, mapId, x, y, 0);
    }

    public void follow(PathResult route) {
        stop();
        for (PathNode node : route.getNodes()) {
            Vertex to = node.getCurrent();
            Vertex from = node.getPrevious() == null ? to : node.getPrevious();
            double dx = to.getX() - from.getX(), dy = to.getY() - from.getY();
            int strides = 1 + (from.getMapId() == to.getMapId() ? (int) (Math.hypot(dx, dy) / STRIDE) : 0);
            float heading = (float) Math.toDegrees(Math.atan2(dx, -dy));
            for (int left = strides - 1; left >= 0; --left) {
                double share = (double) left / strides;
                fixes.add(new Fix(to.getMapId(), to.getX() - dx * share, to.getY() - dy * share, heading));
            }
        }
    }

    public void stop() { fixes.clear(); }

    /** Reports the next position. False when there is none left. */
    public boolean step() {
        Fix fix = fixes.poll();
        if (fix == null) return false;
        QELMapConfig.onCompassUpdate(fix.heading);
        standAt(fix.mapId, fix.x, fix.y);
        return true;
    }
}
