#pragma once

#include <optional>

#include "route/Vertex.h"

namespace LUM {

/// One step of a route.
struct PathNode {
    const Vertex* previous = nullptr;  ///< Null for the first node.
    const Vertex* current = nullptr;
    const Vertex* next = nullptr;  ///< Null for the last node.
    Edge::PathType incomingPathType = Edge::PathType::None;
    Edge::PathType outgoingPathType = Edge::PathType::None;

    /// The edge that the route takes to `next`, where its maker noted it. Several edges can join two vertices, and
    /// those of a custom vertex go when it is spliced again, so the route keeps a copy.
    std::optional<Edge> takenEdge;

    PathNode() = default;
    PathNode(const Vertex* previous, const Vertex* current, const Vertex* next)
        : previous(previous), current(current), next(next) {}

    /// Notes `edge` as the way to `next`.
    void take(const Edge& edge) {
        takenEdge = edge;
        outgoingPathType = edge.getPathType();
    }

    /// The noted edge, or else the newest one from `current` to `next`. Null for the last node.
    const Edge* nextEdge() const {
        if (takenEdge) return &*takenEdge;
        return current ? current->edgeTo(next) : nullptr;
    }

    int getNextEdgeId() const {
        const Edge* edge = nextEdge();
        return edge ? edge->getId() : Edge::kNoId;
    }

    bool operator==(const PathNode& other) const {
        return previous == other.previous && current == other.current && next == other.next;
    }
};

}  // namespace LUM
