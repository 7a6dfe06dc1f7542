#pragma once

#include <map>
#include <vector>

#include "route/SegmentGrid.h"

namespace LUM {

/// Where the venue's edges lie, floor by floor.
class EdgeIndex {
public:
    EdgeIndex() = default;
    explicit EdgeIndex(const std::vector<Edge*>& edges);

    /// An edge between two floors lies on each of them as a point: its end there.
    NearestEdge nearest(Point p, int mapId, const EdgeFilter& accepts) const;

    /// With the floors laid over each other, and the edges between them at their full length.
    NearestEdge nearestOnAnyFloor(Point p) const;

private:
    std::map<int, SegmentGrid> floors_;
    SegmentGrid betweenFloors_;
};

}  // namespace LUM
