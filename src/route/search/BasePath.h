#pragma once

#include <vector>

#include "route/search/BaseVertex.h"

/// A route of the k-shortest-paths search, from its source to its target.
struct BasePath {
    std::vector<const BaseVertex*> vertices;
    double weight = 0;

    int length() const { return static_cast<int>(vertices.size()); }
};
