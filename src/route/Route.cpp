/*
 * Keeps a candidate route as parallel lists of vertices and weights, and turns a vertex list into
 * a linked `PathResult`. Both the total weight and the result look up the edges of each step anew,
 * so they follow the graph as it is at the time of the call.
 */
#include "route/Route.h"

namespace LUM {
namespace {

template <typename Predicate>
const Edge* newestEdge(const Vertex* from, const Vertex* to, Predicate qualifies) {
    // The first match wins, so the newest edge is found only while `outEdges` has the newest in
    // front.
    for (const Edge* edge : from->outEdges) {
        if (edge->getToVertex() == to && qualifies(*edge)) return edge;
    }
    return nullptr;
}

}  // namespace

void Route::pushBack(Vertex* vertex, float weight) {
    orderedVertices_.push_back(vertex);
    orderedWeights_.push_back(weight);
}

void Route::pushFront(Vertex* vertex, float weight) {
    orderedVertices_.insert(orderedVertices_.begin(), vertex);
    orderedWeights_.insert(orderedWeights_.begin(), weight);
}

float Route::getTotalWeight() const {
    const auto isSearchable = [](const Edge& edge) { return edge.isSearchable(); };
    float total = 0;
    for (std::size_t i = 1; i < orderedVertices_.size(); ++i) {
        const Edge* edge = newestEdge(orderedVertices_[i - 1], orderedVertices_[i], isSearchable);
        if (edge) total = static_cast<float>(edge->getWeight() + total);
    }
    return total;
}

const Edge* passableEdge(const Vertex* from, const Vertex* to) {
    return newestEdge(from, to, isPassable);
}

PathResult pathResultThrough(const std::vector<Vertex*>& vertices, float weight, const std::vector<Edge*>& edges) {
    // The result gets no `graph` and no `customVertices` here, so by itself it keeps no vertex
    // alive.
    PathResult result;
    if (vertices.empty()) return result;
    result.weight = weight;
    result.startVertex = vertices.front();
    result.endVertex = vertices.back();
    result.nodes.reserve(vertices.size());
    result.nodes.emplace_back(nullptr, vertices.front(), nullptr);
    // Each round fills in `next` of the node before and appends one without: A, B, C become (null,
    // A, B), (A, B, C), (B, C, null). When given, `edges` needs one entry fewer than `vertices`.
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        PathNode& last = result.nodes.back();
        last.next = vertices[i];
        if (const Edge* edge = edges.empty() ? passableEdge(last.current, last.next) : edges[i - 1]) last.take(*edge);

        PathNode node(last.current, last.next, nullptr);
        node.incomingPathType = last.outgoingPathType;
        result.nodes.push_back(node);
    }
    return result;
}

}  // namespace LUM
