#pragma once

#include <vector>

#include "route/PathResult.h"

namespace LUM {

/// A candidate route as a list of edges, which never comes back to a vertex. It does not own them.
/// It has nothing to do with the `::Graph` of the k-shortest-paths search.
class Graph {
public:
    /// Lightest first. A set in this order holds one route of each weight, and so no route twice.
    struct Comparator {
        bool operator()(const Graph& a, const Graph& b) const { return a < b; }
    };

    /// Both return false, and change nothing, when the edge would close a loop.
    bool pushBack(Edge* edge);
    bool pushFront(Edge* edge);

    /// Whether an edge of the route begins or ends at a vertex with this one's id.
    bool isContainedVertex(const Vertex* vertex) const;

    /// Null when the route is empty.
    Edge* getFront() const { return edges_.empty() ? nullptr : edges_.front(); }
    Edge* getBack() const { return edges_.empty() ? nullptr : edges_.back(); }

    const std::vector<Edge*>& getEdges() const { return edges_; }
    double getTotalWeight() const { return totalWeight_; }
    int getDepth() const { return static_cast<int>(edges_.size()); }

    PathResult createPathResult() const;

    /// Changes over to `other` at the last of this route's edges that the two share and that makes no loop. Returns
    /// false, and changes nothing, when there is none.
    ///
    ///   S --> A --> B --> C      with      X --> A --> B --> E      becomes      S --> A --> B --> E
    bool connectGraph(const Graph& other);

    /// The same into `out`, at the first such edge of `a`.
    static bool connectTwoGraph(const Graph& a, const Graph& b, Graph* out);

    bool operator<(const Graph& other) const { return totalWeight_ < other.totalWeight_; }
    bool operator<=(const Graph& other) const { return totalWeight_ <= other.totalWeight_; }
    bool operator>(const Graph& other) const { return totalWeight_ > other.totalWeight_; }
    bool operator>=(const Graph& other) const { return totalWeight_ >= other.totalWeight_; }

    /// Writes the weight and the edges to the debug log.
    void print() const;

private:
    bool changeOverAt(std::size_t index, const Graph& other, Graph* out) const;
    void sumWeights();

    /// Always summed from the front, so that a route weighs exactly the same however it was put together.
    double totalWeight_ = 0;
    std::vector<Edge*> edges_;
};

}  // namespace LUM
