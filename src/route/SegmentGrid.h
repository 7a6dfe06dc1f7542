#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "route/Vertex.h"

namespace LUM {

/// Both ends lie on one floor.
inline bool staysOnFloor(const Edge& edge) {
    return edge.getFromVertex()->mapId == edge.getToVertex()->mapId;
}

/// What searches ask of an edge, kept beside its segment: they then read no edge or vertex from memory but the edges
/// that they use, which in a large venue saves them most of their cache misses. A venue's edges never change.
struct EdgeFacts {
    int fromId = 0;
    int toId = 0;
    bool staysOnFloor = true;
    BaseEdge::PathType pathType = BaseEdge::PathType::None;
    std::optional<unsigned> pathIndex;

    static EdgeFacts of(const Edge& edge);
};

/// The point of an edge that is nearest to some position. There is no edge while nothing has been found.
struct NearestEdge {
    Edge* edge = nullptr;
    EdgeFacts facts;
    /// Where the edge lies on the floor searched: from `from` to `to`, or at one end for an edge between floors.
    Point from;
    Point to;
    Point point;
    float distance = std::numeric_limits<float>::max();
};

using EdgeFilter = std::function<bool(const EdgeFacts&)>;

/// Line segments sorted into square cells of a few segments each, so that a search for the nearest one looks at the
/// cells around the position alone, however many there are.
class SegmentGrid {
public:
    struct Segment {
        Point a;
        Point b;
        Edge* edge = nullptr;
        EdgeFacts facts;
    };

    SegmentGrid() = default;
    /// The segments' ends must be finite.
    explicit SegmentGrid(const std::vector<Segment>& segments);

    /// Replaces `best` when an accepted edge is nearer to p. Of equally near edges the one from the lowest vertex id
    /// wins, and of those the newest.
    void improve(NearestEdge& best, Point p, const EdgeFilter& accepts) const;

private:
    /// A rectangle of cells, first and last included.
    struct Cells {
        int left;
        int top;
        int right;
        int bottom;
    };

    static double area(const Cells& cells);
    Cells cellsAround(const Segment& segment) const;
    template <typename Visit>
    void forEachCell(const std::vector<Segment>& segments, Visit visit) const;
    int columnOf(double x) const;
    int rowOf(double y) const;
    double leastDistanceTo(const Cells& cells, Point p) const;
    double leastDistanceOutside(const Cells& searched, Point p) const;
    void searchCell(int column, int row, NearestEdge& best, Point p, const EdgeFilter& accepts) const;
    /// Searches the cells at `ring` steps from (column, row), and gives the square that they bound.
    Cells searchRing(int column, int row, int ring, NearestEdge& best, Point p, const EdgeFilter& accepts) const;

    double left_ = 0;
    double top_ = 0;
    double cellSize_ = 1;
    /// The largest coordinate, which bounds the rounding errors of a distance.
    double magnitude_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    /// A segment lies in every cell that its box touches. Those of cell i start at firstOfCell_[i].
    std::vector<std::size_t> firstOfCell_;
    std::vector<Segment> inCells_;
};

}  // namespace LUM
