#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "route/PathNode.h"
#include "route/Point.h"

namespace LUM {

class VertexMap;

/// Where a position lies on a route.
struct RoutePlace {
    std::size_t step = 0;    ///< The place is on the way from this node to the next.
    bool isLanding = false;  ///< That way comes from another floor, and the place is its end.
    Point point;
    double distance = 0;  ///< From the position, in floor-plan units.
    double along = 0;     ///< From here to the end of the route, in floor-plan units.
};

/// A route. It is a value, and every copy keeps the vertices that it points to alive.
struct PathResult {
    /// No route.
    static const PathResult NONE;

    std::vector<PathNode> nodes;
    float weight = 0;  ///< Seconds.
    const Vertex* startVertex = nullptr;
    const Vertex* endVertex = nullptr;

    /// For the caller to note where the route leads. The searches leave it empty.
    std::optional<int> destinationPoiId;

    // What the nodes point into.
    std::shared_ptr<const VertexMap> graph;
    std::vector<std::shared_ptr<Vertex>> customVertices;

    bool empty() const { return nodes.empty(); }

    /// The same steps over the same vertex objects.
    bool operator==(const PathResult& other) const { return nodes == other.nodes; }
    bool operator!=(const PathResult& other) const { return !(*this == other); }
    bool operator<(const PathResult& other) const { return weight < other.weight; }
    bool operator>(const PathResult& other) const { return weight > other.weight; }

    /// The route's point on floor `mapId` that is nearest to p; of equally near ones, that nearer the end. `along`
    /// gets the floor-plan length from there to the end. Without a segment on that floor the result is (0, 0), the
    /// two vertices are null, and `distance` and `along` are left alone. Any output may be null.
    Point nearestPolylineLocationToCoordinate(Point p, int mapId, double* distance = nullptr, double* along = nullptr,
                                              const Vertex** segmentFrom = nullptr,
                                              const Vertex** segmentTo = nullptr) const;

    /// The same search. With `withLandings`, the end of each step onto the floor counts too: it is all that the route
    /// has on a floor where it only changes lifts, or ends at the door.
    std::optional<RoutePlace> nearestPlace(Point p, int mapId, bool withLandings) const;

    /// The whole edge of the venue path that `node` follows, from the route's own graph. Null where it follows none.
    const Edge* venueEdgeOf(const PathNode& node) const;

    /// Drops what lies before `place`, and begins there with the custom vertex `start`, which stands at the place.
    /// Unlike `optimizeResult` it never leaves the route's own edges, whatever else meets at the place.
    void advanceTo(const RoutePlace& place, const std::shared_ptr<Vertex>& start);

    /// Call after the start vertex has moved and been spliced again. The route then goes straight to the last of its
    /// nodes that the start reaches over one edge; if there is none, it stays as it is.
    ///
    ///   S --> A --> B --> C      with S now between B and C      becomes      S --> C
    void optimizeResult();
};

/// A sub-route for each run of nodes on one floor, in route order: floors 1, 1, 2, 1 give three. They keep the start
/// and end vertex of the whole route, and the last node of a run still names its `next` on the following floor.
std::vector<PathResult> splitByFloor(const PathResult& route);

}  // namespace LUM
