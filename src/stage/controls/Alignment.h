#pragma once

#include <vector>

#include "stage/scene/Node.h"

// These place nodes by their scaled sizes, taking each to be anchored at its centre. The whole is centred on (0, 0).

namespace stage {

constexpr float kDefaultSpacing = 5;

/// The first on the left.
void alignInRow(const std::vector<RefPtr<Node>>& nodes, float spacing = kDefaultSpacing);

/// The first on top.
void alignInColumn(const std::vector<RefPtr<Node>>& nodes, float spacing = kDefaultSpacing);

}  // namespace stage
