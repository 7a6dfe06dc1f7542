#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "route/PathNode.h"
#include "route/Point.h"

namespace LUM {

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

    /// The graph and the custom vertices that the nodes point into.
    std::vector<std::shared_ptr<const void>> owners;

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

    /// Call after the start vertex has moved and been spliced again. The route then goes straight to the last of its
    /// nodes that the start reaches over one edge; if there is none, it stays as it is.
    ///
    ///   S --> A --> B --> C      with S now between B and C      becomes      S --> C
    void optimizeResult();
};

}  // namespace LUM
