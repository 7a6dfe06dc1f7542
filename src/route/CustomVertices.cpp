/*
 * Splices custom start and end points into the route graph and undoes that again. `add` drops any
 * vertex with the same id, builds pieces of the venue edges under the new point and then refreshes
 * what splices share; `remove` undoes one splice and refreshes likewise. The refresh is needed
 * because two splices can cover the same venue edges, or need a shortcut between them. Vertices
 * hold plain pointers to the edges in these lists, so edges leave the vertices before their list
 * is cleared.
 */
#include "route/CustomVertices.h"

#include <algorithm>

namespace LUM {
namespace {

void attach(Edge& edge) {
    edge.getFromVertex()->outEdges.insert(&edge);
    edge.getToVertex()->inEdges.insert(&edge);
}

void detachAll(std::list<Edge>& edges) {
    for (const Edge& edge : edges) {
        edge.getFromVertex()->outEdges.erase(&edge);
        edge.getToVertex()->inEdges.erase(&edge);
    }
    edges.clear();
}

void setEnabled(const Stretch& stretch, bool enabled) {
    if (stretch.forward) stretch.forward->setEnable(enabled);
    if (stretch.backward) stretch.backward->setEnable(enabled);
}

// Forward runs from a to b and backward from b to a, so a start gets to a along backward and to b
// along forward. With ratioA 0.25, ratioB 0.75 and 8 seconds each way, the pieces weigh 2 and 6
// seconds.
std::list<Edge> edgesFrom(Vertex* start, const Stretch& stretch) {
    std::list<Edge> edges;
    if (stretch.backward) edges.push_back(stretch.backward->piece(stretch.ratioA, start, stretch.a));
    if (stretch.forward) edges.push_back(stretch.forward->piece(stretch.ratioB, start, stretch.b));
    // Links come after the pieces. When ratioA is 0, the piece to a has the ends and the weight of
    // the link, so the vertex lists the piece, with its venue path id, and refuses the link.
    if (stretch.isSingleVertex() || stretch.isAtA) edges.push_back(Edge::link(start, stretch.a));
    if (!stretch.isSingleVertex() && stretch.isAtB) edges.push_back(Edge::link(start, stretch.b));
    return edges;
}

std::list<Edge> edgesTo(Vertex* end, const Stretch& stretch) {
    std::list<Edge> edges;
    // Arriving takes the other share: with ratioA 0.25, the way from b to the end point is 0.75 of
    // backward.
    if (stretch.backward) edges.push_back(stretch.backward->piece(1 - stretch.ratioA, stretch.b, end));
    if (stretch.forward) edges.push_back(stretch.forward->piece(1 - stretch.ratioB, stretch.a, end));
    if (stretch.isSingleVertex() || stretch.isAtA) edges.push_back(Edge::link(stretch.a, end));
    if (!stretch.isSingleVertex() && stretch.isAtB) edges.push_back(Edge::link(stretch.b, end));
    return edges;
}

}  // namespace

void CustomVertices::add(const std::shared_ptr<Vertex>& vertex, bool isStart, const std::optional<Stretch>& stretch) {
    remove(vertex->id);
    // Edges that are left lead into an earlier graph, which may be freed at any time.
    vertex->outEdges.clear();
    vertex->inEdges.clear();

    splices_.push_back({vertex, isStart, stretch, {}});
    connect(splices_.back());
    refreshSharedState();
}

void CustomVertices::remove(int id) {
    const auto splice =
        std::find_if(splices_.begin(), splices_.end(), [id](const Splice& held) { return held.vertex->id == id; });
    if (splice == splices_.end()) return;

    // Must precede the erase: a shortcut may join this splice's vertex, which can be freed along
    // with the splice.
    detachAll(shortcuts_);
    disconnect(*splice);
    splices_.erase(splice);
    // `disconnect` has enabled the venue edges. Where another splice still covers them, this
    // disables them again.
    refreshSharedState();
}

std::shared_ptr<Vertex> CustomVertices::find(int id) const {
    const Splice* splice = findFirst(splices_, [id](const Splice& held) { return held.vertex->id == id; });
    return splice ? splice->vertex : nullptr;
}

// Leaves no splice with edges or a stretch, so a second run, as by the destructor, touches no
// venue edge or vertex.
void CustomVertices::disconnectAll() {
    detachAll(shortcuts_);
    for (Splice& splice : splices_) disconnect(splice);
}

void CustomVertices::addVerticesTo(std::map<int, Vertex*>& vertices) const {
    for (const Splice& splice : splices_) vertices[splice.vertex->id] = splice.vertex.get();
}

// All links have one id, so the map ends up with the last of them. Shortcuts are not entered.
void CustomVertices::addEdgesTo(std::map<int, const Edge*>& edges) const {
    for (const Splice& splice : splices_) {
        for (const Edge& edge : splice.edges) edges[edge.getId()] = &edge;
    }
}

void CustomVertices::connect(Splice& splice) {
    if (!splice.stretch) return;
    Vertex* vertex = splice.vertex.get();
    if (splice.isStart) {
        // The neighbours do not list them, so that a search from the far end cannot wander through the start.
        splice.edges = edgesFrom(vertex, *splice.stretch);
        for (Edge& edge : splice.edges) vertex->outEdges.insert(&edge);
    } else {
        splice.edges = edgesTo(vertex, *splice.stretch);
        for (Edge& edge : splice.edges) attach(edge);
    }
}

void CustomVertices::disconnect(Splice& splice) {
    if (splice.isStart) {
        // As `connect` listed them: by the start alone. The neighbours' lists are not worth reading for nothing.
        for (const Edge& edge : splice.edges) splice.vertex->outEdges.erase(&edge);
        splice.edges.clear();
    } else {
        detachAll(splice.edges);
    }
    if (splice.stretch) setEnabled(*splice.stretch, true);
    splice.stretch.reset();
}

/// What depends on more than one splice: which venue edges are covered, and the shortcuts.
void CustomVertices::refreshSharedState() {
    detachAll(shortcuts_);
    for (const Splice& splice : splices_) {
        if (!splice.stretch) continue;
        setEnabled(*splice.stretch, false);
        for (const Splice& other : splices_) {
            if (splice.isStart && !other.isStart && other.stretch) addShortcut(splice, other);
        }
    }
}

void CustomVertices::addShortcut(const Splice& start, const Splice& end) {
    const Stretch& stretch = *start.stretch;
    if (!stretch.hasSameEnds(*end.stretch)) return;

    // The end's stretch may name the same vertices the other way round, so its place is first
    // measured from this a. A start at 0.25 and an end at 0.75 give 0.5, half of forward; an end
    // at 0.1 gives -0.15, so 0.15 of backward.
    const double endFromA = end.stretch->a == stretch.a ? end.stretch->ratioA : end.stretch->ratioB;
    const double towardB = endFromA - stretch.ratioA;
    const Edge* whole = towardB >= 0 ? stretch.forward : stretch.backward;
    if (!whole) return;
    attach(shortcuts_.emplace_back(whole->piece(std::abs(towardB), start.vertex.get(), end.vertex.get())));
}

}  // namespace LUM
