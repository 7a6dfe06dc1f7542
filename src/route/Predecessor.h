#pragma once

#include "route/Vertex.h"

namespace LUM {

/// The vertex that a search came from, and the weight of the way so far.
struct Predecessor {
    Vertex* vertex = nullptr;
    float distance = Vertex::kUnreached;

    Predecessor() = default;
    Predecessor(Vertex* vertex, float distance) : vertex(vertex), distance(distance) {}
};

}  // namespace LUM
