#pragma once

#include <vector>

#include "route/VertexMap.h"
#include "route/search/Graph.h"

namespace LUM {

/// Up to `count` routes, and at most a hundred, lightest first, each step with the edge that it takes. Either end may
/// be a custom vertex that is spliced into `vertexMap`. `graph` lies over the map's packed network, with the unusable
/// paths closed.
std::vector<PathResult> findRoutes(const VertexMap& vertexMap, ::Graph graph, int fromId, int toId, int count);

}  // namespace LUM
