/*
 * Covers copying, edge lookup, printing and freeing of vertices.
 */
#include "route/Vertex.h"

#include <iostream>

namespace LUM {

// The copied list names the same edges, and those still start at `other`, not at the copy.
Vertex::Vertex(const Vertex& other)
    : id(other.id), x(other.x), y(other.y), z(other.z), mapId(other.mapId), outEdges(other.outEdges) {}

Edge* Vertex::edgeTo(const Vertex* target) const {
    return outEdges.newestWith(target);
}

void Vertex::print() const {
    std::cout << "{\n"
              << "  node_id: " << id << "\n"
              << "  distance: " << distance << "\n"
              << "  predecessor: " << predecessor << "\n"
              << "  visited: " << visited << "\n"
              << "}\n";
}

void Vertex::freeVertexs(std::map<int, std::unique_ptr<Vertex>>& vertices) {
    // The entries remain with null pointers, so later readers of the map must check.
    for (auto& entry : vertices) entry.second.reset();
}

}  // namespace LUM
