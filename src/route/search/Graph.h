#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "route/search/PackedNetwork.h"

/// The graph of one k-shortest-paths search. It is a thin layer over a shared network, so making one copies no paths:
///
///   marks                          hide vertices and edges for a while; the search's own business
///   closed paths, added edges      what this search may and may not use
///   PackedNetwork                  the venue
///
/// An ordered pair of vertices has one edge at most: an added one, or else that of the latest open path.
class Graph {
public:
    using Side = LUM::PackedNetwork::Side;
    using VertexSet = std::set<const BaseVertex*>;

    /// The weight of a missing edge, and the distance of an unreached vertex.
    static constexpr double DISCONNECT = std::numeric_limits<double>::max();

    explicit Graph(std::shared_ptr<const LUM::PackedNetwork> network);
    explicit Graph(const std::vector<LUM::Data::Path>& paths);
    /// The graph is empty when the import fails.
    explicit Graph(const std::string& fileName);
    /// Shares the vertex objects, and has no marks.
    Graph(const Graph& other);
    Graph& operator=(const Graph&) = delete;

    /// Reads a vertex count and then "start end weight" triples, up to the end of the file or a start of -1.
    /// On failure it says why on standard error and leaves the graph as it was.
    bool _import_from_file(const std::string& fileName);
    void clear();

    // Shaping a search

    /// `pathIndex` is the record's place in the list that the network was packed from.
    void close_path(unsigned pathIndex) { closed_[pathIndex] = true; }
    bool is_closed(unsigned pathIndex) const { return closed_[pathIndex]; }
    /// Closes every path from one vertex to the other.
    void close_paths(int startId, int endId);
    /// Replaces the pair's edge, if it has one. A weight that is negative or not finite adds nothing.
    void add_edge(int startId, int endId, double weight);

    // Queries

    /// Null for a marked id. An id that no edge uses gets a new, isolated vertex.
    const BaseVertex* get_vertex(int id);
    const BaseVertex* vertex_at(int index) const;
    int vertex_count() const { return static_cast<int>(states_.size()); }
    int edge_count() const;

    static std::uint64_t get_edge_code(const BaseVertex* start, const BaseVertex* end);
    double get_edge_weight(const BaseVertex* start, const BaseVertex* end) const;
    /// Regardless of marks.
    double get_original_edge_weight(const BaseVertex* start, const BaseVertex* end) const;
    /// The record behind the pair's edge. An added edge has none.
    std::optional<unsigned> get_path_index(const BaseVertex* start, const BaseVertex* end) const;

    void get_adjacent_vertices(const BaseVertex* vertex, VertexSet& successors) const;
    void get_precedent_vertices(const BaseVertex* vertex, VertexSet& predecessors) const;
    /// The successors or predecessors, regardless of marks.
    VertexSet get_vertex_set_pt(const BaseVertex* vertex, Side side) const;

    /// Calls `visit(neighbourIndex, weight)` for each edge on one side of a vertex that no mark hides.
    template <typename Visit>
    void for_each_edge(int index, Side side, Visit visit) const;

    /// Starts loading a vertex's edges on one side, which a search reads when it settles the vertex. Without it that
    /// load, a cache miss in a large venue, is where a search spends most of its time.
    void prefetch_edges(int index, Side side) const { __builtin_prefetch(network_->arcs(index, side).first); }

    // Marks

    void remove_vertex(int id) {
        states_[obtain_index(id)].isMarked = true;
        hasMarkedVertex_ = true;
    }
    void recover_removed_vertex(int id) { states_[obtain_index(id)].isMarked = false; }
    void remove_edge(std::pair<int, int> ids);
    void recover_removed_edge(std::pair<int, int> ids);
    void recover_all();

private:
    /// The two hints spare nearly every vertex a look into the small tables.
    struct VertexState {
        bool isMarked = false;
        bool mayHaveMarkedEdge = false;
        bool hasAddedEdge = false;
    };

    struct AddedEdge {
        int start;
        int end;
        double weight;
    };

    static std::uint64_t pair_code(int first, int second);
    void reset(std::shared_ptr<const LUM::PackedNetwork> network);
    int obtain_index(int id);
    const AddedEdge* find_added(int start, int end) const;
    const LUM::PackedNetwork::Arc* find_open_arc(int start, int end) const;
    bool is_edge_marked(int start, int end) const { return markedEdges_.count(pair_code(start, end)) != 0; }

    template <typename Visit>
    void for_each_original_edge(int index, Side side, Visit visit) const;

    std::shared_ptr<const LUM::PackedNetwork> network_;
    std::vector<std::shared_ptr<const BaseVertex>> addedVertices_;  ///< Their indices follow the network's.
    std::vector<AddedEdge> addedEdges_;
    std::vector<bool> closed_;
    std::vector<VertexState> states_;
    /// Set by a vertex's mark and cleared when all are recovered. While it is false, no neighbour is looked up.
    bool hasMarkedVertex_ = false;
    std::unordered_set<std::uint64_t> markedEdges_;  ///< By the pair of indices.
};

template <typename Visit>
void Graph::for_each_original_edge(int index, Side side, Visit visit) const {
    const bool isOut = side == Side::Out;
    const bool hasAddedEdge = states_[index].hasAddedEdge;
    int previous = -1;
    for (const auto& arc : network_->arcs(index, side)) {
        if (arc.neighbour == previous || closed_[arc.path]) continue;
        previous = arc.neighbour;
        if (hasAddedEdge && (isOut ? find_added(index, arc.neighbour) : find_added(arc.neighbour, index))) continue;
        visit(arc.neighbour, arc.weight);
    }
    if (!hasAddedEdge) return;
    for (const AddedEdge& edge : addedEdges_) {
        if ((isOut ? edge.start : edge.end) == index) visit(isOut ? edge.end : edge.start, edge.weight);
    }
}

template <typename Visit>
void Graph::for_each_edge(int index, Side side, Visit visit) const {
    const VertexState state = states_[index];
    if (state.isMarked) return;
    const bool mayHideNeighbour = hasMarkedVertex_;
    for_each_original_edge(index, side, [&](int neighbour, double weight) {
        const bool isHidden = (mayHideNeighbour && states_[neighbour].isMarked) ||
                              (state.mayHaveMarkedEdge && (side == Side::Out ? is_edge_marked(index, neighbour)
                                                                             : is_edge_marked(neighbour, index)));
        if (!isHidden) visit(neighbour, weight);
    });
}
