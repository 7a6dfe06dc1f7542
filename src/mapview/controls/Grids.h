#pragma once

#include <vector>

#include "stage/scene/Node.h"

// These place nodes by their unscaled sizes, for a parent whose origin is the window's centre. Unless the counts are
// all positive and add up to the number of nodes, they log an error and move nothing.

namespace LUM {

/// Fills rows from the top, each with its count of nodes spread over the window's width.
///
///     {2, 1}      0   1
///                   2
void fillRows(const std::vector<RefPtr<stage::Node>>& nodes, const std::vector<int>& counts);

/// Fills columns from the left, each with its count of nodes standing at the window's bottom.
///
///     {2, 1}      0
///                 1   2
void fillColumns(const std::vector<RefPtr<stage::Node>>& nodes, const std::vector<int>& counts);

}  // namespace LUM
