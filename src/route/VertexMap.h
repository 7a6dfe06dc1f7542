#pragma once

#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <rapidjson/fwd.h>

#include "data/records/Network.h"
#include "route/CustomVertices.h"
#include "route/EdgeIndex.h"
#include "route/PathResult.h"
#include "route/search/PackedNetwork.h"

namespace LUM {

/// The route graph: a vertex for each venue node, an edge for each venue path, and the custom start and end points
/// spliced between them. Hold it in a `shared_ptr`, and the routes made from it keep it alive.
class VertexMap : public std::enable_shared_from_this<VertexMap> {
public:
    explicit VertexMap(std::shared_ptr<const Data::Network> network);
    VertexMap(std::vector<Data::Node> nodes, std::vector<Data::Path> paths);
    explicit VertexMap(const rapidjson::Value& nodes);
    /// A graph over vertices that the caller owns and has joined. It leaves their edges as they are. Those that they
    /// have whenever the graph is built attract positions; any added in between are searched, but attract none, and
    /// are not cut where a position is spliced in beside them.
    explicit VertexMap(const std::map<int, Vertex*>& vertices);

    VertexMap(const VertexMap&) = delete;
    VertexMap& operator=(const VertexMap&) = delete;
    ~VertexMap();

    // Building

    /// Replaces the edges. Known vertices keep their objects; custom ones stay registered, without edges.
    void updateByNodesAndPaths(std::vector<Data::Node> nodes, std::vector<Data::Path> paths);
    void reloadNodesAndPaths();
    /// Starts afresh with the vertices of an array of node objects, and no edges.
    void updateByJSON(const rapidjson::Value& nodes);

    // Lookups

    /// Null when there is none.
    Vertex* getVertexByID(int id) const;
    /// Makes the vertex, on no floor, when there is none.
    Vertex* obtainVertexById(int id);
    /// Every vertex by id, the custom ones included. Made anew on each call.
    std::map<int, Vertex*> getVertices() const;
    /// The live edge of each id: spliced edges stand in for those they cut. Made anew on each call.
    std::map<int, const Edge*> getEdgeMap() const;
    /// Takes the two paths that a wheelchair cannot use out of `getEdgeMap`.
    void filterEdgesForWheelChair() { forWheelChair_ = true; }

    const std::vector<Data::Path>& getPaths() const { return network_->paths; }
    /// The edge of `getPaths()[pathIndex]`.
    const Edge& getEdgeOfPath(unsigned pathIndex) const { return edges_[pathIndex]; }
    /// The venue's paths in the form that a `::Graph` searches without copying them.
    const std::shared_ptr<const PackedNetwork>& getPackedNetwork() const { return packed_; }

    // Snapping. Only venue edges attract a position. Any output may be null.

    /// The nearest point of the floor's network, lifts aside. On a floor without a usable edge the result is (0, 0),
    /// and `distance` gets `kNoDistance`.
    Point nearestPolylineLocationToCoordinate(Point p, int mapId, double* distance = nullptr) const;
    static constexpr double kNoDistance = std::numeric_limits<double>::max();

    /// The ends of the nearest edge of any floor, or nulls.
    void findCloestPolylineLocationToCoordinate(Point p, Vertex** from, Vertex** to) const;

    /// The stretch that `v` would be spliced into (see `Stretch`). Where that is a single vertex, only the outputs
    /// for A are written; where the floor has nothing, none.
    void findNearbyBetweenVertex(const Vertex* v, Vertex** a, double* ratioA, Vertex** b, double* ratioB, int* edgeIdA,
                                 int* edgeIdB) const;

    // Custom start and end points

    /// Registers `v` under its id, in place of any custom vertex that has it, and with `connect` splices it into the
    /// nearest stretch of its floor.
    void addCustomVertex(const std::shared_ptr<Vertex>& v, bool connect, bool isStart);
    void addCustomFromVertex(const std::shared_ptr<Vertex>& v, bool connect) { addCustomVertex(v, connect, true); }
    void addCustomToVertex(const std::shared_ptr<Vertex>& v, bool connect) { addCustomVertex(v, connect, false); }

    /// Unregisters the custom vertex with `v`'s id and undoes its splice, whichever end it was added as.
    void removeCustomVertex(const Vertex* v, bool /*isStart*/) { customVertices_.remove(v->id); }
    void removeCustomFromVertex(const Vertex* v) { removeCustomVertex(v, true); }
    void removeCustomToVertex(const Vertex* v) { removeCustomVertex(v, false); }

    /// Null when none is registered under `id`.
    std::shared_ptr<Vertex> getCustomVertex(int id) const { return customVertices_.find(id); }

    // Searches on the graph itself. For the k lightest routes see `YenTopKShortestPathsAlg`.

    /// One lightest route over the edges whose condition meets `mask`, or the empty route.
    PathResult searchPath(int from, int to, int mask) const;

    /// Up to `count` routes, lightest first, grown from both ends until enough of them have met.
    std::vector<PathResult> searchPossiblePath(int from, int to, int count, int unused = 0) const;

    /// The routes of distinct weights found by growing both ends in balance, lightest first.
    std::vector<PathResult> searchPossiblePath_v2(int from, int to, int unused1 = 0, int unused2 = 0) const;

    /// Makes a route over this graph's vertices keep the graph, and its custom vertices, alive.
    void shareOwnershipWith(PathResult& route) const;

private:
    void build(std::shared_ptr<const Data::Network> network);
    void forgetEdges();
    void addEdges();
    void indexEdges(const std::vector<Edge*>& listed);
    Vertex& obtainVenueVertex(int id);
    std::optional<Stretch> nearestStretch(const Vertex& v) const;

    std::shared_ptr<const Data::Network> network_;
    std::shared_ptr<const PackedNetwork> packed_;
    std::deque<Vertex> ownVertices_;
    std::unordered_map<int, Vertex*> vertexById_;
    std::vector<Edge> edges_;  ///< In the order of the paths.
    EdgeIndex edgeIndex_;
    CustomVertices customVertices_;  ///< Last, so that it is gone before the vertices that it is spliced between.
    bool forWheelChair_ = false;
    bool hasGivenVertices_ = false;  ///< Some vertices are the caller's, and outlive the graph.
};

}  // namespace LUM
