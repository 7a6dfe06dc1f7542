/*
 * Builds loop-free candidate routes edge by edge, and joins two of them at an edge they share.
 * Both joins try the shared edges in turn through `changeOverAt`, which works on a route of its
 * own, so a failed try leaves the target as it was.
 */
#include "route/Graph.h"

#include <algorithm>

#include "base/Log.h"
#include "route/Route.h"

namespace LUM {
namespace {

bool isLoop(const Edge& edge) {
    return *edge.getFromVertex() == *edge.getToVertex();
}

}  // namespace

// Does not check that the edge begins where the route ends; that is up to the caller.
bool Graph::pushBack(Edge* edge) {
    if (isLoop(*edge) || isContainedVertex(edge->getToVertex())) return false;
    edges_.push_back(edge);
    totalWeight_ += edge->getWeight();
    return true;
}

bool Graph::pushFront(Edge* edge) {
    if (isLoop(*edge) || isContainedVertex(edge->getFromVertex())) return false;
    edges_.insert(edges_.begin(), edge);
    // Adding to the old total could round differently: 0.5 + 0.1 is 0.6, but 0.1 + 0.2 + 0.3 from
    // the front is 0.6000000000000001.
    sumWeights();
    return true;
}

bool Graph::isContainedVertex(const Vertex* vertex) const {
    return anyOf(edges_, [vertex](const Edge* edge) {
        return *edge->getFromVertex() == *vertex || *edge->getToVertex() == *vertex;
    });
}

PathResult Graph::createPathResult() const {
    if (edges_.empty()) return {};
    // The first vertex, then the far end of each edge: three edges give four vertices.
    std::vector<Vertex*> vertices{getFront()->getFromVertex()};
    for (const Edge* edge : edges_) vertices.push_back(edge->getToVertex());
    return pathResultThrough(vertices, static_cast<float>(totalWeight_), edges_);
}

bool Graph::connectGraph(const Graph& other) {
    for (std::size_t index = edges_.size(); index-- > 0;) {
        if (changeOverAt(index, other, this)) return true;
    }
    return false;
}

bool Graph::connectTwoGraph(const Graph& a, const Graph& b, Graph* out) {
    for (std::size_t index = 0; index < a.edges_.size(); ++index) {
        if (a.changeOverAt(index, b, out)) return true;
    }
    return false;
}

void Graph::print() const {
    logDebug("weigth: %f", totalWeight_);
    for (int i = 0; i < getDepth(); ++i) {
        const Edge& edge = *edges_[i];
        logDebug("[%d] %d - %d w[%f]", i, edge.getFromVertex()->id, edge.getToVertex()->id, edge.getWeight());
    }
}

// Shared means the same edge object, not an equivalent one. The route up to and including that
// edge is kept, then the rest of `other` follows. If the edge is the last of `other`, the result
// simply ends there. `out` may be this route, since it is written last.
bool Graph::changeOverAt(std::size_t index, const Graph& other, Graph* out) const {
    const auto shared = std::find(other.edges_.begin(), other.edges_.end(), edges_[index]);
    if (shared == other.edges_.end()) return false;

    Graph joined;
    std::copy_n(edges_.begin(), index + 1, std::back_inserter(joined.edges_));
    joined.sumWeights();
    for (auto edge = shared + 1; edge != other.edges_.end(); ++edge) {
        if (!joined.pushBack(*edge)) return false;
    }
    *out = std::move(joined);
    return true;
}

void Graph::sumWeights() {
    totalWeight_ = 0;
    for (const Edge* edge : edges_) totalWeight_ += edge->getWeight();
}

}  // namespace LUM
