/*
 * Builds the route graph from venue records or from vertices that the caller has joined, and
 * answers lookups and snapping on it. A build unhooks the old edges, refreshes the vertices,
 * stores and lists the new edges, links each to its way back and indexes them for snapping. The
 * vertices point into `edges_`, so they must be unhooked before that vector changes. A position is
 * snapped by asking the edge index for the nearest edge, which `Stretch` turns into the place to
 * splice at.
 */
#include "route/VertexMap.h"

#include <utility>

#include <rapidjson/document.h>

#include "base/Numbers.h"

namespace LUM {
namespace {

constexpr int kPathsWithoutWheelChairAccess[] = {2184, 2187};

std::shared_ptr<const Data::Network> networkOf(std::vector<Data::Node> nodes, std::vector<Data::Path> paths) {
    return std::make_shared<const Data::Network>(Data::Network{std::move(nodes), std::move(paths)});
}

Data::Node nodeOf(const rapidjson::Value& object) {
    // A member that is missing or not a number reads as 0. An array element that is not an object
    // therefore still yields a node, with id 0 on floor 0.
    const auto number = [&object](const char* name) {
        if (!object.IsObject()) return 0.0;
        const auto member = object.FindMember(name);
        return member != object.MemberEnd() && member->value.IsNumber() ? member->value.GetDouble() : 0.0;
    };
    Data::Node node;
    node.id = saturatingCast<int>(number("id"));
    node.mapId = saturatingCast<int>(number("map_id"));
    node.x = static_cast<float>(number("x"));
    node.y = static_cast<float>(number("y"));
    node.z = static_cast<float>(number("z"));
    return node;
}

template <typename T>
void writeIfWanted(T* output, T value) {
    if (output) *output = value;
}

int idOf(const Edge* edge) {
    return edge ? edge->getId() : Edge::kNoId;
}

/// The graph lists each edge both out of its start and into its end, in the same order, so the edges back from a
/// vertex's neighbours are among its own edges in: this reads the lists of one vertex at a time, which lie together.
void learnEdgesBack(const Vertex& vertex) {
    // For an edge from 1 to 2, this looks among the edges into 1 for the newest that starts at 2.
    for (Edge* edge : vertex.outEdges) edge->setReverse(vertex.inEdges.newestWith(edge->getToVertex()));
}

}  // namespace

VertexMap::VertexMap(std::shared_ptr<const Data::Network> network) {
    build(std::move(network));
}

VertexMap::VertexMap(std::vector<Data::Node> nodes, std::vector<Data::Path> paths)
    : VertexMap(networkOf(std::move(nodes), std::move(paths))) {}

VertexMap::VertexMap(const rapidjson::Value& nodes) {
    updateByJSON(nodes);
}

// The empty network comes first so that `network_` and `packed_` are never null. The flag must be
// set before `indexEdges`, which otherwise would pass over the caller's edges.
VertexMap::VertexMap(const std::map<int, Vertex*>& vertices) : VertexMap(networkOf({}, {})) {
    vertexById_.insert(vertices.begin(), vertices.end());
    hasGivenVertices_ = true;
    indexEdges({});
}

VertexMap::~VertexMap() {
    // The caller's vertices outlive the graph and would be left pointing at freed edges.
    if (hasGivenVertices_) forgetEdges();
}

void VertexMap::updateByNodesAndPaths(std::vector<Data::Node> nodes, std::vector<Data::Path> paths) {
    build(networkOf(std::move(nodes), std::move(paths)));
}

void VertexMap::reloadNodesAndPaths() {
    build(network_);
}

void VertexMap::updateByJSON(const rapidjson::Value& nodes) {
    std::vector<Data::Node> records;
    if (nodes.IsArray()) {
        for (const rapidjson::Value& object : nodes.GetArray()) records.push_back(nodeOf(object));
    }
    forgetEdges();
    // An id seen before now gets a new vertex, where `updateByNodesAndPaths` alone would reuse the
    // old one.
    vertexById_.clear();  // The objects stay: routes may still point to them.
    updateByNodesAndPaths(std::move(records), {});
}

void VertexMap::build(std::shared_ptr<const Data::Network> network) {
    forgetEdges();
    network_ = std::move(network);
    vertexById_.reserve(network_->nodes.size());
    for (const Data::Node& node : network_->nodes) {
        // Of two records with one id, the later sets the place. A vertex that the new records no
        // longer name stays registered.
        Vertex& vertex = obtainVenueVertex(node.getId());
        vertex.x = node.getX();
        vertex.y = node.getY();
        vertex.z = node.getZ();
        vertex.mapId = node.getMapId();
    }
    addEdges();
    packed_ = std::make_shared<const PackedNetwork>(network_->paths);
}

void VertexMap::forgetEdges() {
    customVertices_.disconnectAll();
    for (Vertex& vertex : ownVertices_) {
        vertex.outEdges.clear();
        vertex.inEdges.clear();
    }
    if (hasGivenVertices_) {
        // The caller's vertices keep the edges that the caller joined them by.
        for (const Edge& edge : edges_) {
            edge.getFromVertex()->outEdges.erase(&edge);
            edge.getToVertex()->inEdges.erase(&edge);
        }
    }
    edges_.clear();
    // The wheelchair filter lasts until the next build and must then be asked for again.
    forWheelChair_ = false;
}

void VertexMap::addEdges() {
    std::vector<Edge*> listed;
    listed.reserve(network_->paths.size());
    edges_.reserve(network_->paths.size());  // Never to grow again: the vertices point into it.
    for (const Data::Path& path : network_->paths) {
        // A path may name an id that has no node record. If it is new, it gets a vertex at the
        // origin on no floor.
        Vertex& from = obtainVenueVertex(path.getStartNodeId());
        Vertex& to = obtainVenueVertex(path.getEndNodeId());
        // The size is read before the edge is added, so it equals the path's index: 0 for the
        // first, 1 for the second.
        Edge& edge = edges_.emplace_back(path.getId(), &from, &to, path.getDuration(), path.getDistance(),
                                         Edge::Condition::Normal, Edge::PathType{path.getPathTypeId()}, edges_.size());
        // An edge that a list turns down stays in `edges_`, or the later ones would no longer
        // match `getPaths()` by index. It is only kept out of `listed`.
        if (from.outEdges.insert(&edge) && to.inEdges.insert(&edge)) listed.push_back(&edge);
    }
    indexEdges(listed);
}

void VertexMap::indexEdges(const std::vector<Edge*>& listed) {
    if (!hasGivenVertices_) {
        // This has to wait until all paths are listed, since the way back may come later among
        // them than the way out.
        for (const Vertex& vertex : ownVertices_) learnEdgesBack(vertex);
        edgeIndex_ = EdgeIndex(listed);
        return;
    }
    // The caller's vertices bring the edges that the caller joined them by, and those attract positions too. The
    // caller may list them out of their starts alone.
    std::vector<Edge*> all;
    for (const auto& [id, vertex] : vertexById_) {
        if (!vertex) continue;
        for (Edge* edge : vertex->outEdges) {
            if (!edge->getFromVertex() || !edge->getToVertex()) continue;
            edge->setReverse(edge->getToVertex()->edgeTo(edge->getFromVertex()));
            all.push_back(edge);
        }
    }
    edgeIndex_ = EdgeIndex(all);
}

Vertex* VertexMap::getVertexByID(int id) const {
    // A custom vertex hides a venue vertex with the same id.
    if (const auto custom = customVertices_.find(id)) return custom.get();
    const auto found = vertexById_.find(id);
    return found == vertexById_.end() ? nullptr : found->second;
}

Vertex* VertexMap::obtainVertexById(int id) {
    Vertex* registered = getVertexByID(id);
    return registered ? registered : &obtainVenueVertex(id);
}

Vertex& VertexMap::obtainVenueVertex(int id) {
    // The lookup enters a null for an unknown id, which the next line fills. Growing a deque at
    // its end does not move its elements, so the stored pointers stay valid.
    Vertex*& vertex = vertexById_[id];
    if (!vertex) vertex = &ownVertices_.emplace_back(id);
    return *vertex;
}

std::map<int, Vertex*> VertexMap::getVertices() const {
    std::map<int, Vertex*> vertices;
    for (const auto& [id, vertex] : vertexById_) {
        if (vertex) vertices.emplace(id, vertex);
    }
    customVertices_.addVerticesTo(vertices);
    return vertices;
}

std::map<int, const Edge*> VertexMap::getEdgeMap() const {
    std::map<int, const Edge*> edgeMap;
    for (const Edge& edge : edges_) edgeMap[edge.getId()] = &edge;
    customVertices_.addEdgesTo(edgeMap);
    // The filter comes last, so it also takes out a spliced edge that is entered under one of
    // these ids.
    if (forWheelChair_) {
        for (const int id : kPathsWithoutWheelChairAccess) edgeMap.erase(id);
    }
    return edgeMap;
}

Point VertexMap::nearestPolylineLocationToCoordinate(Point p, int mapId, double* distance) const {
    const auto isWalkable = [](const EdgeFacts& edge) { return edge.staysOnFloor && !isLift(edge.pathType); };
    const NearestEdge nearest = edgeIndex_.nearest(p, mapId, isWalkable);
    writeIfWanted(distance, nearest.edge ? nearest.distance : kNoDistance);
    return nearest.point;
}

void VertexMap::findCloestPolylineLocationToCoordinate(Point p, Vertex** from, Vertex** to) const {
    const Edge* edge = edgeIndex_.nearestOnAnyFloor(p).edge;
    writeIfWanted(from, edge ? edge->getFromVertex() : nullptr);
    writeIfWanted(to, edge ? edge->getToVertex() : nullptr);
}

std::optional<Stretch> VertexMap::nearestStretch(const Vertex& v) const {
    const auto canHold = [&v](const EdgeFacts& edge) {
        // Edges that touch `v` itself are left out, or a venue vertex would snap to one of its own
        // at distance 0. Those that leave the floor may stay, since `Stretch::of` reduces them to
        // one vertex.
        return edge.fromId >= 0 && edge.fromId != v.id && edge.toId != v.id;
    };
    const NearestEdge nearest = edgeIndex_.nearest(v.position(), v.mapId, canHold);
    return nearest.edge ? std::optional(Stretch::of(nearest, v)) : std::nullopt;
}

void VertexMap::findNearbyBetweenVertex(const Vertex* v, Vertex** a, double* ratioA, Vertex** b, double* ratioB,
                                        int* edgeIdA, int* edgeIdB) const {
    const std::optional<Stretch> stretch = nearestStretch(*v);
    // Outputs that are not written keep their old values, so the caller should set them
    // beforehand.
    if (!stretch) return;
    writeIfWanted(a, stretch->a);
    writeIfWanted(ratioA, stretch->ratioA);
    // Each end gets the edge that leads to it. For a one-way path 7 from A to B, `edgeIdB` becomes
    // 7 and `edgeIdA` becomes `Edge::kNoId`.
    writeIfWanted(edgeIdA, idOf(stretch->backward));
    if (stretch->isSingleVertex()) return;
    writeIfWanted(b, stretch->b);
    writeIfWanted(ratioB, stretch->ratioB);
    writeIfWanted(edgeIdB, idOf(stretch->forward));
}

void VertexMap::addCustomVertex(const std::shared_ptr<Vertex>& v, bool connect, bool isStart) {
    customVertices_.add(v, isStart, connect ? nearestStretch(*v) : std::nullopt);
}

void VertexMap::shareOwnershipWith(PathResult& route) const {
    // The lock gives null when no `shared_ptr` holds the graph, where `shared_from_this` would
    // throw. Such a route does not keep the graph alive, so the caller must.
    route.graph = weak_from_this().lock();
    for (const Vertex* end : {route.startVertex, route.endVertex}) {
        // No route passes through a custom vertex: a start has no way in, and an end no way out.
        if (auto custom = end ? customVertices_.find(end->id) : nullptr)
            route.customVertices.push_back(std::move(custom));
    }
}

}  // namespace LUM
