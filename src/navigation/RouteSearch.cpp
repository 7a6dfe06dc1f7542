#include "navigation/RouteSearch.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "route/search/YenTopKShortestPathsAlg.h"

namespace LUM {
namespace {

using Edges = std::vector<const Edge*>;

constexpr double kAtNodeMetres = 0.01;
/// More than anyone pages through. Each further route costs more than the last, so a count of thousands, from the host
/// or from the venue's "map_num_search_paths", would hold the rendering thread for minutes.
constexpr int kMostRoutes = 100;

/// The direct way from a custom start to a custom end in the same stretch.
bool isShortcut(const Edge* edge) {
    return edge->getFromVertex()->id < 0 && edge->getToVertex()->id < 0;
}

/// Someone inside a closed stretch may walk out of it, and a place inside one can be reached. But a vertex that stands
/// on a junction was spliced into just any of the stretches that meet there, and that must not open it.
Edges usableEdges(const EdgeList& edges, const ::Graph& graph) {
    const auto touchesNode = [](const Edge* edge) { return edge->getDistance() < kAtNodeMetres && !isShortcut(edge); };
    const auto leadsIntoClosedPath = [&](const Edge* edge) {
        const std::optional<unsigned> pathIndex = edge->getPathIndex();
        return pathIndex && graph.is_closed(*pathIndex) && !touchesNode(edge);
    };
    Edges usable(edges.begin(), edges.end());
    if (anyOf(usable, touchesNode)) eraseIf(usable, leadsIntoClosedPath);
    return usable;
}

/// Keeps a route from going to one end of the start's stretch and then all the way back over it.
void closeStretch(::Graph& graph, Edges waysOut) {
    eraseIf(waysOut, isShortcut);
    if (waysOut.size() != 2) return;
    const int a = waysOut[0]->getToVertex()->id;
    const int b = waysOut[1]->getToVertex()->id;
    graph.close_paths(a, b);
    graph.close_paths(b, a);
}

/// Lays the edges of the custom vertices among the two ends into `graph`, and returns them, newest first.
Edges addCustomEdges(::Graph& graph, const Vertex* start, const Vertex* end) {
    Edges edges = start ? usableEdges(start->outEdges, graph) : Edges{};
    Edges waysIn = end ? usableEdges(end->inEdges, graph) : Edges{};
    eraseIf(waysIn, isShortcut);  // The start lists it too.
    closeStretch(graph, edges);

    edges.insert(edges.end(), waysIn.begin(), waysIn.end());
    for (auto edge = edges.rbegin(); edge != edges.rend(); ++edge) {
        graph.add_edge((*edge)->getFromVertex()->id, (*edge)->getToVertex()->id, (*edge)->getWeight());
    }
    return edges;
}

/// Turns the routes of one search into routes over the vertex map.
struct RouteMaker {
    const VertexMap& vertexMap;
    const ::Graph& graph;
    const Edges& customEdges;

    const Edge* edgeBetween(const BaseVertex* from, const BaseVertex* to) const {
        if (const auto pathIndex = graph.get_path_index(from, to)) return &vertexMap.getEdgeOfPath(*pathIndex);
        const auto* custom = findFirst(customEdges, [&](const Edge* edge) {
            return edge->getFromVertex()->id == from->id && edge->getToVertex()->id == to->id;
        });
        return custom ? *custom : nullptr;
    }

    PathResult operator()(const BasePath& path) const {
        PathResult route;
        route.nodes.reserve(path.vertices.size());
        for (std::size_t i = 0; i < path.vertices.size(); ++i) {
            PathNode node(nullptr, vertexMap.getVertexByID(path.vertices[i]->id), nullptr);
            if (i > 0) {
                PathNode& before = route.nodes.back();
                before.next = node.current;
                if (const Edge* edge = edgeBetween(path.vertices[i - 1], path.vertices[i])) before.take(*edge);
                node.previous = before.current;
                node.incomingPathType = node.outgoingPathType = before.outgoingPathType;
            }
            route.nodes.push_back(node);
        }
        route.weight = static_cast<float>(path.weight);
        route.startVertex = route.nodes.front().current;
        route.endVertex = route.nodes.back().current;
        vertexMap.shareOwnershipWith(route);
        return route;
    }
};

}  // namespace

std::vector<PathResult> findRoutes(const VertexMap& vertexMap, ::Graph graph, int fromId, int toId, int count) {
    if (!vertexMap.getVertexByID(fromId) || !vertexMap.getVertexByID(toId)) return {};
    if (count > kMostRoutes) {
        logError("Asked for %d routes from %d to %d; a search gives at most %d", count, fromId, toId, kMostRoutes);
        count = kMostRoutes;
    }

    const Edges customEdges =
        addCustomEdges(graph, vertexMap.getCustomVertex(fromId).get(), vertexMap.getCustomVertex(toId).get());
    const BaseVertex* source = graph.get_vertex(fromId);
    const BaseVertex* target = graph.get_vertex(toId);
    YenTopKShortestPathsAlg search(graph, source, target);

    const RouteMaker makeRoute{vertexMap, graph, customEdges};
    std::vector<PathResult> routes;
    while (static_cast<int>(routes.size()) < count && search.has_next()) routes.push_back(makeRoute(*search.next()));
    return routes;
}

}  // namespace LUM
