#include "route/PathResult.h"

#include <limits>

#include "route/GeoCoordinate.h"

namespace LUM {

const PathResult PathResult::NONE;

Point PathResult::nearestPolylineLocationToCoordinate(Point p, int mapId, double* distance, double* along,
                                                      const Vertex** segmentFrom, const Vertex** segmentTo) const {
    const PathNode* best = nullptr;
    Point bestPoint;
    double bestDistance = std::numeric_limits<double>::max();
    float lengthAfterBest = 0;

    float lengthAfter = 0;
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (!node->next || node->next->mapId != node->current->mapId) continue;
        const Point from = node->current->position();
        const Point to = node->next->position();
        float gap = 0;
        const Point nearest = GeoCoordinate::nearestPointToPointOnLineSegment(p, from, to, &gap);
        if (node->next->mapId == mapId && mapId != kNoFloor && gap < bestDistance) {
            best = &*node;
            bestPoint = nearest;
            bestDistance = gap;
            lengthAfterBest = lengthAfter;
        }
        lengthAfter += from.distance(to);
    }

    if (segmentFrom) *segmentFrom = best ? best->current : nullptr;
    if (segmentTo) *segmentTo = best ? best->next : nullptr;
    if (best && distance) *distance = bestDistance;
    if (best && along) *along = lengthAfterBest + bestPoint.distance(best->next->position());
    return bestPoint;
}

void PathResult::optimizeResult() {
    if (!startVertex) return;
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        const Edge* edge = startVertex->edgeTo(node->current);
        if (!edge) continue;

        const auto reached = nodes.erase(nodes.begin(), std::prev(node.base()));
        if (reached->current == startVertex) return;
        reached->previous = startVertex;
        PathNode first(nullptr, startVertex, reached->current);
        first.take(*edge);
        nodes.insert(reached, first);
        return;
    }
}

}  // namespace LUM
