#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "route/search/BasePath.h"
#include "route/search/Graph.h"
#include "route/search/MinHeap.h"

/// A tree of lightest routes, from its root (forward) or to it (reverse).
///
/// The tree grows only as far as a question needs, and goes on from there for the next. A vertex whose distance has
/// dropped simply waits among the open ones again, so giving a vertex back to the graph costs nothing until someone
/// asks about what lies behind it.
class DijkstraShortestPathAlg {
public:
    explicit DijkstraShortestPathAlg(const Graph* graph) : graph_(graph) {}

    /// Forward: from `source` until `sink` is settled. Reverse: all routes to `sink`, and `source` is not used.
    void determine_shortest_paths(const BaseVertex* source, const BaseVertex* sink, bool forward);

    /// Without a route the result has no vertices and weighs `Graph::DISCONNECT`. From a vertex to itself it has that
    /// vertex twice.
    BasePath get_shortest_path(const BaseVertex* source, const BaseVertex* sink);

    /// Starts a tree afresh, and leaves the growing to the questions.
    void start_tree(const BaseVertex* root, bool forward);

    /// The least weight between the root and `vertex`, or `Graph::DISCONNECT`.
    double get_distance(const BaseVertex* vertex);

    /// Offers each neighbour of `vertex` the way through it.
    void improve2vertex(const BaseVertex* vertex, bool forward);

    /// For a reverse tree, after the graph got `vertex` or one of its out-edges back: the vertex's route to the root,
    /// if it is now lighter than before.
    std::optional<BasePath> update_cost_forward(const BaseVertex* vertex);

    /// For a reverse tree: lets the vertices behind `vertex` learn of its new distance.
    void correct_cost_backward(const BaseVertex* vertex);

    /// For a reverse tree: takes in what the out-edges of `vertex` now offer. True when its distance dropped.
    bool pull_from_successors(const BaseVertex* vertex);

    void clear();

private:
    static constexpr int kNoLink = -1;

    struct OpenVertex {
        double weight;
        std::uint32_t arrival;  ///< Of equal weights, the one that came first leaves first.
        int index;

        /// Without branches, since the heap cannot foresee the outcome.
        bool operator<(const OpenVertex& other) const {
            return (weight < other.weight) | ((weight == other.weight) & (arrival < other.arrival));
        }
    };

    void open(int index) { openVertices_.push({distances_[index], arrivals_++, index}); }
    void relax(int index, Graph::Side side);
    /// Settles the open vertices that lie nearer the root than `target`. Its distance drops as they settle, so it is
    /// read afresh at each step; what is still open afterwards cannot lower it.
    void settleNearerThan(int target);
    /// Settles every vertex that the root reaches.
    void settleAll();
    /// Settles the nearest open vertex while it lies below `limit()`.
    template <typename Limit>
    void settleBelow(const Limit& limit);
    std::vector<const BaseVertex*> wayToRoot(const BaseVertex* vertex) const;

    const Graph* graph_;
    Graph::Side side_ = Graph::Side::Out;
    std::vector<double> distances_;  ///< From the root, or `Graph::DISCONNECT`.
    std::vector<int> links_;         ///< The neighbour toward the root, or `kNoLink`.
    MinHeap<OpenVertex> openVertices_;
    std::uint32_t arrivals_ = 0;
};
