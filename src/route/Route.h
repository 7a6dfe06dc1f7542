#pragma once

#include <vector>

#include "route/PathResult.h"

namespace LUM {

/// A candidate route as a list of vertices. It does not own them.
class Route {
public:
    void pushBack(Vertex* vertex, float weight);
    void pushFront(Vertex* vertex, float weight);

    /// Null when the route is empty.
    Vertex* getFront() const { return orderedVertices_.empty() ? nullptr : orderedVertices_.front(); }
    Vertex* getBack() const { return orderedVertices_.empty() ? nullptr : orderedVertices_.back(); }

    const std::vector<Vertex*>& getOrderedVertex() const { return orderedVertices_; }
    /// What each vertex was pushed with. The total does not come from these.
    const std::vector<float>& getOrderedWeight() const { return orderedWeights_; }

    bool containsVertex(const Vertex* vertex) const { return contains(orderedVertices_, vertex); }

    /// The sum over the newest searchable edge of each step, enabled or not. A step without one adds nothing.
    float getTotalWeight() const;

    bool operator<(const Route& other) const { return getTotalWeight() < other.getTotalWeight(); }
    bool operator==(const Route& other) const { return orderedVertices_ == other.orderedVertices_; }
    bool operator!=(const Route& other) const { return !(*this == other); }

private:
    std::vector<Vertex*> orderedVertices_;
    std::vector<float> orderedWeights_;
};

/// Whether the multi-route searches may grow a route over the edge.
inline bool isPassable(const Edge& edge) {
    return edge.isEnable() && edge.isSearchable();
}

/// The newest passable edge from one vertex to another, or null.
const Edge* passableEdge(const Vertex* from, const Vertex* to);

/// The result that leads through `vertices`. Its steps take `edges`, one each, or without them their `passableEdge`.
PathResult pathResultThrough(const std::vector<Vertex*>& vertices, float weight, const std::vector<Edge*>& edges = {});

}  // namespace LUM
