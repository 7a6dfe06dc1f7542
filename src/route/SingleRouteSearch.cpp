/*
 * Finds one lightest route by Dijkstra's algorithm, with the state of the search kept in the
 * vertices themselves. `searchPath` has `dijkstra` reset the graph's vertices and settle them from
 * the start, then follows the predecessors back from the end. A search overwrites what the last
 * one left, so two must not run over the same vertices at once.
 */
#include <algorithm>
#include <queue>
#include <unordered_set>

#include "route/Route.h"
#include "route/VertexMap.h"

namespace LUM {
namespace {

struct Reached {
    float distance;
    Vertex* vertex;

    bool operator>(const Reached& other) const {
        // The id breaks ties, so equally distant vertices settle in an order that does not depend
        // on their addresses.
        return std::pair(distance, vertex->id) > std::pair(other.distance, other.vertex->id);
    }
};

/// `open` holds the vertices whose distance may still shrink.
void settleFrom(Vertex* source, std::unordered_set<const Vertex*> open, int mask) {
    std::priority_queue<Reached, std::vector<Reached>, std::greater<>> heap;
    source->distance = 0;
    heap.push({0, source});
    while (!heap.empty()) {
        Vertex* from = heap.top().vertex;
        heap.pop();
        // A vertex is pushed anew whenever its distance shrinks. Pushed at 9 and then at 5, it
        // settles at 5, and the entry of 9 finds it gone from `open`.
        if (open.erase(from) == 0) continue;
        for (const Edge* edge : from->outEdges) {
            if (!edge->isSearchable() || (mask & static_cast<int>(edge->getCondition())) == 0) continue;
            Vertex* to = edge->getToVertex();
            const auto distance = static_cast<float>(edge->getWeight() + from->distance);
            // `open` also bars vertices outside the given map, to which an edge may still lead.
            if (distance >= to->distance || open.count(to) == 0) continue;
            to->distance = distance;
            to->predecessor = from;
            heap.push({distance, to});
        }
    }
}

}  // namespace

void Vertex::dijkstra(const std::map<int, Vertex*>& vertices, int sourceId, int mask) {
    std::unordered_set<const Vertex*> members(vertices.size());
    Vertex* source = nullptr;
    for (const auto& [id, vertex] : vertices) {
        if (!vertex) continue;
        vertex->predecessor = nullptr;
        vertex->distance = kUnreached;
        vertex->visited = true;  // A finished search has dealt with every vertex, reached or not.
        members.insert(vertex);
        if (id == sourceId) source = vertex;
    }
    if (source) settleFrom(source, std::move(members), mask);
}

PathResult VertexMap::searchPath(int from, int to, int mask) const {
    Vertex* end = getVertexByID(to);
    if (!getVertexByID(from) || !end) return PathResult::NONE;
    Vertex::dijkstra(getVertices(), from, mask);
    // The source never gets a predecessor, so a search from a vertex to itself ends here too.
    if (!end->predecessor) return PathResult::NONE;

    std::vector<Vertex*> vertices;
    for (Vertex* vertex = end; vertex; vertex = vertex->predecessor) vertices.push_back(vertex);
    std::reverse(vertices.begin(), vertices.end());
    PathResult route = pathResultThrough(vertices, end->distance);
    shareOwnershipWith(route);
    return route;
}

}  // namespace LUM
