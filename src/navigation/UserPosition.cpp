/*
 * Projects places onto the loaded venue's path network and keeps the user's vertex joined into
 * that graph. Without a loaded graph, places stay where they are and splicing does nothing.
 */
#include "navigation/UserPosition.h"

#include "data/DataManager.h"
#include "route/VertexMap.h"

namespace LUM {
namespace {

VertexMap* loadedGraph() {
    return venueData().vertexMap().get();
}

struct Snapped {
    Point point;
    double distance = 0;
};

Snapped snapToNetwork(Point p, int mapId) {
    double distance = VertexMap::kNoDistance;
    const VertexMap* graph = loadedGraph();
    const Point nearest = graph ? graph->nearestPolylineLocationToCoordinate(p, mapId, &distance) : p;
    // If kNoDistance is still there after the lookup, nothing was near to snap to, so p comes back
    // with distance 0.
    return distance == VertexMap::kNoDistance ? Snapped{p} : Snapped{nearest, distance};
}

}  // namespace

Point UserPosition::snap(Point p, int mapId) {
    const Snapped snapped = snapToNetwork(p, mapId);
    snapDistance = snapped.distance;
    return snapped.point;
}

void UserPosition::moveVertex(Point p, int mapId) const {
    vertex->x = p.x;
    vertex->y = p.y;
    vertex->mapId = mapId;
}

void UserPosition::snapAndSpliceVertex() const {
    moveVertex(snapToNetwork(vertex->position(), vertex->mapId).point, vertex->mapId);
    spliceVertex();
}

void UserPosition::spliceVertex() const {
    if (VertexMap* graph = loadedGraph()) graph->addCustomFromVertex(vertex, true);
}

void UserPosition::renewVertex() {
    if (VertexMap* graph = loadedGraph()) graph->removeCustomFromVertex(vertex.get());
    // A new object is needed because moveVertex writes in place and would otherwise shift the
    // start of routes that hold the old vertex.
    vertex = std::make_shared<Vertex>(kVertexId, vertex->position(), vertex->mapId);
}

}  // namespace LUM
