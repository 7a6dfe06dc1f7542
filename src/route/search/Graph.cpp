/*
 * Lays one search's changes over a shared, constant network. Ids are first turned into dense
 * indices, packed vertices before added ones, and these indices address the vertex states and the
 * marks. A pair's edge is looked up among the added edges first and then among the open arcs, and
 * marks hide the result on top of that. Recovering lifts the marks alone, while closed paths and
 * added edges last until the graph is reset.
 */
#include "route/search/Graph.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#include "base/Containers.h"
#include "route/BaseEdge.h"

using LUM::PackedNetwork;
using LUM::Data::Path;

namespace {

constexpr int kEndOfEdges = -1;

std::vector<Path> readEdges(std::istream& file) {
    std::vector<Path> paths;
    Path path;
    // The start is tested before the rest is read, so "4 5 2.5 -1" gives one path. A triple that
    // breaks off halfway is dropped.
    while (file >> path.startNodeId && path.startNodeId != kEndOfEdges && file >> path.endNodeId >> path.duration) {
        std::printf("start_vertex: %d end_vertex:%d edge_weight:%f\n", path.startNodeId, path.endNodeId, path.duration);
        paths.push_back(path);
    }
    return paths;
}

}  // namespace

Graph::Graph(std::shared_ptr<const PackedNetwork> network) {
    reset(std::move(network));
}

Graph::Graph(const std::vector<Path>& paths) : Graph(std::make_shared<const PackedNetwork>(paths)) {}

Graph::Graph(const std::string& fileName) {
    // A failed import has not set a network, and the other methods dereference it, so an empty one
    // is put in place.
    if (!_import_from_file(fileName)) clear();
}

Graph::Graph(const Graph& other)
    : network_(other.network_),
      addedVertices_(other.addedVertices_),
      addedEdges_(other.addedEdges_),
      closed_(other.closed_),
      states_(other.states_) {
    // The copied states bring the other graph's marks and hints along, but its marked edges and
    // `hasMarkedVertex_` were not copied. Clearing brings them into line and keeps `hasAddedEdge`,
    // which the copied edges still need.
    recover_all();
}

bool Graph::_import_from_file(const std::string& fileName) {
    std::ifstream file(fileName);
    if (!file) {
        std::cerr << "The file " << fileName << " can not be opened!\n";
        return false;
    }
    int declaredCount = 0;
    file >> declaredCount;
    auto network = std::make_shared<const PackedNetwork>(readEdges(file));
    // Only ids named by a triple count, so a file that declares 3 vertices but joins just 1 and 2
    // is refused.
    const auto count = static_cast<int>(network->vertices().size());
    if (count != declaredCount) {
        std::cerr << "The number of nodes in the graph is " << count << " instead of " << declaredCount << "\n";
        return false;
    }
    reset(std::move(network));
    return true;
}

void Graph::clear() {
    reset(std::make_shared<const PackedNetwork>(std::vector<Path>{}));
}

void Graph::reset(std::shared_ptr<const PackedNetwork> network) {
    network_ = std::move(network);
    addedVertices_.clear();
    addedEdges_.clear();
    // One flag for each record, including those left out of the arcs, since arcs refer to paths by
    // their place in the original list.
    closed_.assign(network_->pathCount(), false);
    states_.assign(network_->vertices().size(), {});
    hasMarkedVertex_ = false;
    markedEdges_.clear();
}

void Graph::close_paths(int startId, int endId) {
    const int end = obtain_index(endId);
    for (const auto& arc : network_->arcs(obtain_index(startId), Side::Out)) {
        // All parallel paths are closed, not just the latest, or the next older one would take its
        // place. An added edge of the pair stays.
        if (arc.neighbour == end) close_path(arc.path);
    }
}

void Graph::add_edge(int startId, int endId, double weight) {
    // Tested before anything changes, so a refused weight neither creates vertices nor drops the
    // pair's present edge.
    if (!LUM::isSearchableWeight(weight)) return;
    const int start = obtain_index(startId);
    const int end = obtain_index(endId);
    LUM::eraseIf(addedEdges_, [&](const AddedEdge& edge) { return edge.start == start && edge.end == end; });
    addedEdges_.push_back({start, end, weight});
    // Both ends get the hint, because edges are also walked from the end vertex, on the In side.
    states_[start].hasAddedEdge = states_[end].hasAddedEdge = true;
}

int Graph::obtain_index(int id) {
    if (const BaseVertex* vertex = network_->find(id)) return vertex->index;
    const auto hasId = [id](const auto& vertex) { return vertex->id == id; };
    if (const auto* added = LUM::findFirst(addedVertices_, hasId)) return (*added)->index;

    // The new index is the current number of states, so the state must be appended afterwards and
    // exactly once. Holding the vertex by pointer keeps its address fixed when the vector grows.
    addedVertices_.push_back(std::make_shared<const BaseVertex>(BaseVertex{id, vertex_count()}));
    states_.emplace_back();
    return addedVertices_.back()->index;
}

const BaseVertex* Graph::get_vertex(int id) {
    const int index = obtain_index(id);
    return states_[index].isMarked ? nullptr : vertex_at(index);
}

const BaseVertex* Graph::vertex_at(int index) const {
    const auto packedCount = static_cast<int>(network_->vertices().size());
    // With 10 packed vertices, index 12 is `addedVertices_[2]`.
    return index < packedCount ? &network_->vertices()[index] : addedVertices_[index - packedCount].get();
}

int Graph::edge_count() const {
    int count = 0;
    for (int index = 0; index < vertex_count(); ++index) {
        // Counted at the start vertex only, so each edge counts once. Parallel paths count as one
        // edge, and marks make no difference.
        for_each_original_edge(index, Side::Out, [&count](int, double) { ++count; });
    }
    return count;
}

std::uint64_t Graph::pair_code(int first, int second) {
    constexpr int kHalf = std::numeric_limits<std::uint32_t>::digits;
    // Casting to 32 unsigned bits first keeps a negative `second` from spreading its sign over the
    // upper half. The order matters: (1, 2) gives 4294967298, and (2, 1) another code.
    return std::uint64_t{static_cast<std::uint32_t>(first)} << kHalf | static_cast<std::uint32_t>(second);
}

std::uint64_t Graph::get_edge_code(const BaseVertex* start, const BaseVertex* end) {
    // Built from ids, whereas `markedEdges_` holds codes built from indices, so the two must not
    // be mixed.
    return pair_code(start->id, end->id);
}

const Graph::AddedEdge* Graph::find_added(int start, int end) const {
    return LUM::findFirst(addedEdges_, [&](const AddedEdge& edge) { return edge.start == start && edge.end == end; });
}

const PackedNetwork::Arc* Graph::find_open_arc(int start, int end) const {
    const PackedNetwork::Arcs arcs = network_->arcs(start, Side::Out);
    // Arcs to one neighbour are sorted latest first, so the first open match is the latest open
    // path.
    return LUM::findFirst(arcs, [&](const auto& arc) { return arc.neighbour == end && !closed_[arc.path]; });
}

double Graph::get_edge_weight(const BaseVertex* start, const BaseVertex* end) const {
    const bool isHidden =
        states_[start->index].isMarked || states_[end->index].isMarked || is_edge_marked(start->index, end->index);
    return isHidden ? DISCONNECT : get_original_edge_weight(start, end);
}

double Graph::get_original_edge_weight(const BaseVertex* start, const BaseVertex* end) const {
    if (const AddedEdge* added = find_added(start->index, end->index)) return added->weight;
    const PackedNetwork::Arc* arc = find_open_arc(start->index, end->index);
    return arc ? arc->weight : DISCONNECT;
}

std::optional<unsigned> Graph::get_path_index(const BaseVertex* start, const BaseVertex* end) const {
    const PackedNetwork::Arc* arc = find_open_arc(start->index, end->index);
    // An added edge overrides the pair's paths, so an open path beneath it is not reported.
    if (!arc || find_added(start->index, end->index)) return std::nullopt;
    return arc->path;
}

void Graph::get_adjacent_vertices(const BaseVertex* vertex, VertexSet& successors) const {
    for_each_edge(vertex->index, Side::Out, [&](int index, double) { successors.insert(vertex_at(index)); });
}

void Graph::get_precedent_vertices(const BaseVertex* vertex, VertexSet& predecessors) const {
    for_each_edge(vertex->index, Side::In, [&](int index, double) { predecessors.insert(vertex_at(index)); });
}

Graph::VertexSet Graph::get_vertex_set_pt(const BaseVertex* vertex, Side side) const {
    VertexSet neighbours;
    for_each_original_edge(vertex->index, side, [&](int index, double) { neighbours.insert(vertex_at(index)); });
    return neighbours;
}

void Graph::remove_edge(std::pair<int, int> ids) {
    const int start = obtain_index(ids.first);
    const int end = obtain_index(ids.second);
    markedEdges_.insert(pair_code(start, end));
    // `for_each_edge` reads the hint only of the vertex it starts from, on either side, so both
    // ends need it.
    states_[start].mayHaveMarkedEdge = states_[end].mayHaveMarkedEdge = true;
}

void Graph::recover_removed_edge(std::pair<int, int> ids) {
    // The hints stay set because other marked edges may touch these vertices. A stale hint costs a
    // lookup but does not change the result.
    markedEdges_.erase(pair_code(obtain_index(ids.first), obtain_index(ids.second)));
}

void Graph::recover_all() {
    markedEdges_.clear();
    for (VertexState& state : states_) state.isMarked = state.mayHaveMarkedEdge = false;
    hasMarkedVertex_ = false;
}
