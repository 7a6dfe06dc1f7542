#pragma once

#include <vector>

#include "data/records/Node.h"
#include "data/records/Path.h"

namespace LUM::Data {

/// The walkable network in document order. The venue data and every graph built from it share one copy.
struct Network {
    std::vector<Node> nodes;
    std::vector<Path> paths;
};

}  // namespace LUM::Data
