/*
 * Produces routes in order of weight from a pool of candidates. Handing out a route moves it from
 * the pool to the results, and the next question expands it: its vertices and used edges are
 * hidden, one reverse Dijkstra tree is started at the target, and the vertices are given back from
 * the end, each offering a new candidate. Every expansion ends by lifting all marks, which the
 * next search relies on.
 */
#include "route/search/YenTopKShortestPathsAlg.h"

#include <algorithm>
#include <utility>

#include "route/search/DijkstraShortestPathAlg.h"

namespace {

std::pair<int, int> edgeAt(const BasePath& route, std::size_t position) {
    return {route.vertices[position]->id, route.vertices[position + 1]->id};
}

/// Both routes are the same up to and including `position`, and `other` goes on from there.
bool sharesStart(const BasePath& route, const BasePath& other, std::size_t position) {
    return other.vertices.size() > position + 1 &&
           std::equal(route.vertices.data(), route.vertices.data() + position + 1, other.vertices.data());
}

}  // namespace

// `graph_` is declared before the two vertices and so is copied first, which `ownVertex` needs.
YenTopKShortestPathsAlg::YenTopKShortestPathsAlg(const Graph& graph, const BaseVertex* source, const BaseVertex* target)
    : graph_(graph), source_(ownVertex(source)), target_(ownVertex(target)) {
    _init();
}

/// A vertex that the original graph made after it was copied is not in the copy yet.
const BaseVertex* YenTopKShortestPathsAlg::ownVertex(const BaseVertex* vertex) {
    return vertex ? graph_.get_vertex(vertex->id) : nullptr;
}

void YenTopKShortestPathsAlg::_init() {
    clear();
    if (!source_ || !target_) return;
    BasePath shortest = get_shortest_path(source_, target_);
    if (!shortest.vertices.empty()) candidates_.insert({std::move(shortest)});
}

void YenTopKShortestPathsAlg::clear() {
    results_.clear();
    candidates_.clear();
    lastResultExpanded_ = true;
}

bool YenTopKShortestPathsAlg::has_next() {
    // The flag is switched before expanding, so repeated calls do not add the same candidates
    // twice.
    if (!std::exchange(lastResultExpanded_, true) && source_ != target_) addDeviationsOf(results_.back());
    return !candidates_.empty();
}

const BasePath* YenTopKShortestPathsAlg::next() {
    if (!has_next()) return nullptr;
    // Extracting the node allows the route to be moved out, as set elements are otherwise const.
    // Appending to a deque leaves the routes handed out earlier in place.
    results_.push_back(std::move(candidates_.extract(candidates_.begin()).value()));
    lastResultExpanded_ = false;
    return &results_.back();
}

BasePath YenTopKShortestPathsAlg::get_shortest_path(const BaseVertex* source, const BaseVertex* target) {
    return DijkstraShortestPathAlg(&graph_).get_shortest_path(ownVertex(source), ownVertex(target));
}

void YenTopKShortestPathsAlg::get_shortest_paths(const BaseVertex* source, const BaseVertex* target, int k,
                                                 std::vector<const BasePath*>& out) {
    source_ = ownVertex(source);
    target_ = ownVertex(target);
    _init();
    out.clear();
    while (static_cast<int>(out.size()) < k && has_next()) out.push_back(next());
}

/// Hides the route, then gives it back to the graph from its end, vertex by vertex. At each vertex the earlier ones
/// are still hidden, so the way on from there cannot loop, and one tree toward the target serves them all.
void YenTopKShortestPathsAlg::addDeviationsOf(const Candidate& route) {
    markWaysTaken(route);
    const std::vector<double> weightBefore = weightsFromSource(route);
    DijkstraShortestPathAlg tree(&graph_);
    tree.start_tree(target_, false);

    // The target is skipped, and the walk ends at the deviation: with 4 vertices and a deviation
    // of 1 it visits 2, then 1. Earlier positions were covered when the route it derives from was
    // expanded.
    for (std::size_t position = route.vertices.size() - 1; position-- > route.deviation;) {
        const BaseVertex* vertex = route.vertices[position];
        graph_.recover_removed_vertex(vertex->id);
        if (auto spur = tree.update_cost_forward(vertex)) {
            // The spur already begins with `vertex`, so only the vertices before it are put in
            // front. If the route's edges weigh 2, 3 and 1, a spur of 7 from position 1 makes a
            // candidate of 2 + 7 = 9.
            spur->vertices.insert(spur->vertices.begin(), route.vertices.data(), route.vertices.data() + position);
            spur->weight += weightBefore[position];
            candidates_.insert({std::move(*spur), position});
        }
        // The route's own edge comes back only after the spur was sought, or the same route would
        // be found again. The pull must precede the reopening, which queues the vertex at its
        // current distance.
        graph_.recover_removed_edge(edgeAt(route, position));
        tree.pull_from_successors(vertex);
        tree.correct_cost_backward(vertex);
    }
    graph_.recover_all();
}

void YenTopKShortestPathsAlg::markWaysTaken(const Candidate& route) {
    for (const Candidate& result : results_) {
        // If s-a-c-t left s-a-b-t at a, both a-b and a-c are hidden, so neither route is found
        // again from there.
        if (sharesStart(route, result, route.deviation)) graph_.remove_edge(edgeAt(result, route.deviation));
    }
    // The target stays visible, because a marked vertex has no edges to visit and the tree could
    // not grow from it.
    for (std::size_t position = 0; position + 1 < route.vertices.size(); ++position) {
        graph_.remove_vertex(route.vertices[position]->id);
        graph_.remove_edge(edgeAt(route, position));
    }
}

std::vector<double> YenTopKShortestPathsAlg::weightsFromSource(const BasePath& route) const {
    std::vector<double> weights{0};
    for (std::size_t i = 1; i < route.vertices.size(); ++i) {
        // The route is hidden at this point, so its weights must be read regardless of marks.
        weights.push_back(weights.back() + graph_.get_original_edge_weight(route.vertices[i - 1], route.vertices[i]));
    }
    return weights;
}
