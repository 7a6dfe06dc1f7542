import com.google.gson.JsonElement;
import com.google.gson.JsonObject;
import com.google.gson.JsonParser;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/** A user who wanders along the paths of the venue, from node to neighbouring node, and at times is somewhere else. */
final class Stroll {
    record Fix(int mapId, double x, double y, float heading) {}

    private record Node(int id, int mapId, double x, double y) {}

    /** In floor-plan units. */
    private static final double STRIDE = 24;

    private final Map<Integer, Node> nodes = new HashMap<>();
    private final Map<Integer, List<Node>> neighbours = new HashMap<>();
    private final List<Node> all = new ArrayList<>();
    private Node from;
    private Node to;
    private double travelled;

    Stroll(String venueText) {
        JsonObject venue = JsonParser.parseString(venueText).getAsJsonObject();
        for (JsonElement item : venue.getAsJsonArray("nodes")) {
            JsonObject node = item.getAsJsonObject();
            var read = new Node(node.get("id").getAsInt(), node.get("map_id").getAsInt(), node.get("x").getAsDouble(),
                    node.get("y").getAsDouble());
            nodes.put(read.id, read);
            all.add(read);
        }
        for (JsonElement item : venue.getAsJsonArray("paths")) {
            JsonObject path = item.getAsJsonObject();
            Node start = nodes.get(path.get("start_node_id").getAsInt());
            Node end = nodes.get(path.get("end_node_id").getAsInt());
            neighbours.computeIfAbsent(start.id, id -> new ArrayList<>()).add(end);
            neighbours.computeIfAbsent(end.id, id -> new ArrayList<>()).add(start);
        }
    }

    List<Integer> nodeIds() { return List.copyOf(nodes.keySet()); }

    /** The next position: a stride on, or, once in a while, a jump to any node. */
    Fix next(Wild wild) {
        if (from == null || wild.chance(0.02)) {
            from = wild.pick(all);
            to = from;
        }
        travelled += STRIDE;
        if (travelled >= distance(from, to) || from.mapId != to.mapId) {
            from = to;
            to = wild.pick(neighbours.getOrDefault(from.id, List.of(from)));
            travelled = 0;
        }
        double length = distance(from, to);
        double share = length == 0 ? 0 : Math.min(1, travelled / length);
        double dx = to.x - from.x, dy = to.y - from.y;
        float heading = (float) Math.toDegrees(Math.atan2(dx, -dy));
        return new Fix(from.mapId, from.x + dx * share, from.y + dy * share, heading);
    }

    private static double distance(Node a, Node b) { return Math.hypot(b.x - a.x, b.y - a.y); }
}
