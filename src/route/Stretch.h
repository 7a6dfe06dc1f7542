#pragma once

#include "route/SegmentGrid.h"

namespace LUM {

/// The piece of the network that a position belongs to, and the position's place on it.
///
///       |<- ratioA ->|<------ ratioB ------>|
///       A ---------- P ---- forward ------> B
///         <---------------- backward ------
///
/// Next to the end of an edge that leaves the floor, the stretch is that one vertex, without edges.
struct Stretch {
    Vertex* a = nullptr;
    Vertex* b = nullptr;
    Edge* forward = nullptr;
    Edge* backward = nullptr;  ///< Null on a one-way stretch.
    double ratioA = 0;
    double ratioB = 0;
    bool isAtA = false;  ///< The position stands on A.
    bool isAtB = false;

    /// The stretch of the edge nearest to `position` on its floor. It reads from memory no vertex that the edge joins
    /// on that floor: in a large venue they would be cache misses.
    static Stretch of(const NearestEdge& nearest, const Vertex& position);

    bool isSingleVertex() const { return a == b; }
    bool hasSameEnds(const Stretch& other) const {
        return (a == other.a && b == other.b) || (a == other.b && b == other.a);
    }
};

}  // namespace LUM
