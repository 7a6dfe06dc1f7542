/*
 * Grows a tree of lightest routes lazily: starting one resets the distances and opens the root,
 * and each question settles open vertices only until the asked distance is final. Relaxing an edge
 * lowers the neighbour's distance, links it toward the root and opens it again, leaving older heap
 * entries behind to be skipped. In a reverse tree, a vertex given back to the graph first pulls
 * from its successors and is then reopened, so that later questions carry its distance further.
 */
#include "route/search/DijkstraShortestPathAlg.h"

#include <algorithm>

namespace {

Graph::Side sideOf(bool forward) {
    return forward ? Graph::Side::Out : Graph::Side::In;
}

}  // namespace

void DijkstraShortestPathAlg::determine_shortest_paths(const BaseVertex* source, const BaseVertex* sink, bool forward) {
    start_tree(forward ? source : sink, forward);
    forward ? settleNearerThan(sink->index) : settleAll();
}

BasePath DijkstraShortestPathAlg::get_shortest_path(const BaseVertex* source, const BaseVertex* sink) {
    determine_shortest_paths(source, sink, true);
    if (source == sink) return {{source, source}, 0};

    BasePath path{{}, distances_[sink->index]};
    // An unreached vertex has no link, so the walk would return that vertex alone; the check keeps
    // the route empty instead.
    if (path.weight < Graph::DISCONNECT) path.vertices = wayToRoot(sink);
    std::reverse(path.vertices.begin(), path.vertices.end());
    return path;
}

void DijkstraShortestPathAlg::start_tree(const BaseVertex* root, bool forward) {
    clear();
    side_ = sideOf(forward);
    distances_[root->index] = 0;
    open(root->index);
}

double DijkstraShortestPathAlg::get_distance(const BaseVertex* vertex) {
    settleNearerThan(vertex->index);
    return distances_[vertex->index];
}

void DijkstraShortestPathAlg::improve2vertex(const BaseVertex* vertex, bool forward) {
    relax(vertex->index, sideOf(forward));
}

std::optional<BasePath> DijkstraShortestPathAlg::update_cost_forward(const BaseVertex* vertex) {
    const double before = distances_[vertex->index];
    // Successors that settled while the vertex was hidden will not relax it again, so it has to
    // fetch their distances itself. The old distance is read first because the pull overwrites it.
    pull_from_successors(vertex);
    const double distance = get_distance(vertex);
    if (distance >= before) return std::nullopt;
    return BasePath{wayToRoot(vertex), distance};
}

void DijkstraShortestPathAlg::correct_cost_backward(const BaseVertex* vertex) {
    open(vertex->index);
}

bool DijkstraShortestPathAlg::pull_from_successors(const BaseVertex* vertex) {
    double& best = distances_[vertex->index];
    const double before = best;
    graph_->for_each_edge(vertex->index, Graph::Side::Out, [&](int successor, double weight) {
        const double distance = distances_[successor] + weight;
        // An unreached successor stays out, since DISCONNECT plus a weight is never below `best`.
        // On a tie the earlier link stays.
        if (distance >= best) return;
        best = distance;
        links_[vertex->index] = successor;
    });
    return best < before;
}

void DijkstraShortestPathAlg::clear() {
    distances_.assign(graph_->vertex_count(), Graph::DISCONNECT);
    links_.assign(graph_->vertex_count(), kNoLink);
    openVertices_.clear();
    arrivals_ = 0;
}

void DijkstraShortestPathAlg::relax(int index, Graph::Side side) {
    const double base = distances_[index];
    graph_->for_each_edge(index, side, [&](int neighbour, double weight) {
        if (base + weight >= distances_[neighbour]) return;
        distances_[neighbour] = base + weight;
        links_[neighbour] = index;
        graph_->prefetch_edges(neighbour, side);
        open(neighbour);
    });
}

template <typename Limit>
void DijkstraShortestPathAlg::settleBelow(const Limit& limit) {
    while (!openVertices_.empty() && openVertices_.top().weight < limit()) {
        const OpenVertex nearest = openVertices_.top();
        openVertices_.pop();
        // A vertex opened at 9 and again at 7 has two entries: the one at 7 is relaxed, and the
        // one at 9 is dropped because 9 > 7.
        const bool isOutdated = nearest.weight > distances_[nearest.index];
        if (!isOutdated) relax(nearest.index, side_);
    }
}

void DijkstraShortestPathAlg::settleNearerThan(int target) {
    settleBelow([&] { return distances_[target]; });
}

void DijkstraShortestPathAlg::settleAll() {
    settleBelow([] { return Graph::DISCONNECT; });
}

std::vector<const BaseVertex*> DijkstraShortestPathAlg::wayToRoot(const BaseVertex* vertex) const {
    std::vector<const BaseVertex*> way;
    // The root ends the walk: its distance is 0 and weights are not negative, so no relaxation
    // ever gives it a link.
    for (int index = vertex->index; index != kNoLink; index = links_[index]) {
        way.push_back(graph_->vertex_at(index));
    }
    return way;
}
