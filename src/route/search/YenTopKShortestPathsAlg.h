#pragma once

#include <cstddef>
#include <deque>
#include <set>
#include <vector>

#include "route/search/BasePath.h"
#include "route/search/Graph.h"
#include "route/search/WeightLess.h"

/// The loopless routes between two vertices, one at a time and lightest first, by Yen's algorithm.
///
/// Each route that is handed out yields candidates that follow it up to some vertex and leave it there:
///
///   source --- a --- b --- c --- target
///               \     \_________/   /
///                \_________________/
///
/// They are sought only when a further route is asked for, so the first route costs a single Dijkstra run.
class YenTopKShortestPathsAlg {
public:
    /// Searches its own copy of `graph`. Without a source or a target there is no route.
    YenTopKShortestPathsAlg(const Graph& graph, const BaseVertex* source, const BaseVertex* target);

    /// Starts over.
    void _init();
    void clear();

    bool has_next();
    /// Null when there is no further route. A route stays valid until the search is cleared or destroyed.
    const BasePath* next();

    BasePath get_shortest_path(const BaseVertex* source, const BaseVertex* target);
    /// Starts over between two other vertices and gives the first `k` routes.
    void get_shortest_paths(const BaseVertex* source, const BaseVertex* target, int k,
                            std::vector<const BasePath*>& out);

private:
    struct Candidate : BasePath {
        std::size_t deviation = 0;  ///< The position at which it leaves the route it was derived from.
    };

    const BaseVertex* ownVertex(const BaseVertex* vertex);
    void addDeviationsOf(const Candidate& route);
    void markWaysTaken(const Candidate& route);
    std::vector<double> weightsFromSource(const BasePath& route) const;

    Graph graph_;
    const BaseVertex* source_;
    const BaseVertex* target_;
    std::deque<Candidate> results_;
    std::multiset<Candidate, WeightLess> candidates_;  ///< Of equal weights, the one added first comes first.
    bool lastResultExpanded_ = true;
};
