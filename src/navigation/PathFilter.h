#pragma once

#include <vector>

#include "data/DataManager.h"
#include "navigation/Modes.h"
#include "route/search/Graph.h"

namespace LUM {

bool isUsable(const Data::Path& path, BestPathMode mode, const Data::Moment& moment);

/// Decides which of a venue's paths a search may use. Most are plain corridors, and a search never looks at those.
/// The others share a few sets of opening times, and it asks about each set once.
class PathFilter {
public:
    explicit PathFilter(const DataManager& venue);

    /// `graph` lies over the venue's packed network.
    void closeUnusablePaths(::Graph& graph, BestPathMode mode, const Data::Moment& moment) const;

private:
    const std::vector<Data::Path>& paths_;
    /// Indices of the paths that have opening times or a special type, grouped by both.
    std::vector<std::vector<unsigned>> restrictedAlike_;
};

}  // namespace LUM
