#pragma once

#include <limits>
#include <map>
#include <memory>

#include "route/EdgeList.h"
#include "route/Point.h"

namespace LUM {

/// The floor id of something that lies on no floor.
constexpr int kNoFloor = -1;

/// A vertex of the route graph: a venue node, or a custom start or end point.
class Vertex {
public:
    static constexpr float kUnreached = std::numeric_limits<float>::max();

    explicit Vertex(int id) : id(id) {}
    Vertex(int id, Point position, int mapId) : id(id), x(position.x), y(position.y), z(position.z), mapId(mapId) {}

    /// Takes the place and the out-edges, but neither the in-edges nor the state of a search.
    Vertex(const Vertex& other);
    Vertex& operator=(const Vertex&) = delete;

    int getId() const { return id; }
    int getMapId() const { return mapId; }
    Point position() const { return {x, y, z}; }

    bool operator==(const Vertex& other) const { return id == other.id; }
    bool isSameLocation(const Vertex& other) const { return x == other.x && y == other.y && mapId == other.mapId; }

    /// The newest out-edge that leads to `target`, or null.
    Edge* edgeTo(const Vertex* target) const;

    /// Writes the id and the state of the last search to standard output.
    void print() const;

    /// Frees the vertices and leaves their keys.
    static void freeVertexs(std::map<int, std::unique_ptr<Vertex>>& vertices);

    /// Finds the lightest way from `sourceId` to each of `vertices` over the edges whose condition meets `mask`,
    /// enabled or not, and leaves it in `distance` and `predecessor`.
    static void dijkstra(const std::map<int, Vertex*>& vertices, int sourceId, int mask);

    int id;
    float x = 0;
    float y = 0;
    float z = 0;
    int mapId = kNoFloor;
    EdgeList outEdges{EdgeList::FarEnd::To};
    EdgeList inEdges{EdgeList::FarEnd::From};

    // What the last `dijkstra` left.
    Vertex* predecessor = nullptr;
    float distance = kUnreached;
    bool visited = false;
};

}  // namespace LUM
