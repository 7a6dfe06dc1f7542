#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <vector>

#include "route/Vertex.h"

namespace LUM {

/// The point of an edge that is nearest to some position. There is no edge while nothing has been found.
struct NearestEdge {
    Edge* edge = nullptr;
    Point point;
    float distance = std::numeric_limits<float>::max();
};

using EdgeFilter = std::function<bool(const Edge&)>;

/// Nested boxes around line segments, so that a search for the nearest one looks at only a few.
class SegmentTree {
public:
    struct Segment {
        Point a;
        Point b;
        Edge* edge = nullptr;
    };

    SegmentTree() = default;
    /// The segments' ends must be finite.
    explicit SegmentTree(const std::vector<Segment>& segments);

    /// Replaces `best` when an accepted edge is nearer to p. Of equally near edges the one from the lowest vertex id
    /// wins, and of those the newest.
    void improve(NearestEdge& best, Point p, const EdgeFilter& accepts) const;

private:
    struct Box {
        float left = std::numeric_limits<float>::max();
        float top = std::numeric_limits<float>::max();
        float right = std::numeric_limits<float>::lowest();
        float bottom = std::numeric_limits<float>::lowest();

        static Box around(const Segment& segment);
        void include(const Box& other);
        float leastDistanceTo(Point p) const;
    };

    /// A run of the segments and the number of its box. Box 1 holds them all; 2i and 2i + 1 hold the halves of i.
    struct Branch {
        std::size_t box;
        std::size_t begin;
        std::size_t end;

        bool isLeaf() const { return end - begin <= kLeafSize; }
        Branch firstHalf() const { return {2 * box, begin, (begin + end) / 2}; }
        Branch secondHalf() const { return {2 * box + 1, (begin + end) / 2, end}; }
    };

    static constexpr std::size_t kLeafSize = 8;

    Branch root() const { return {1, 0, segments_.size()}; }
    static std::vector<Segment> neighboursTogether(const std::vector<Segment>& segments);
    Box fitBoxes(const Branch& branch);
    void search(const Branch& branch, NearestEdge& best, Point p, const EdgeFilter& accepts) const;

    std::vector<Segment> segments_;
    std::vector<Box> boxes_;
};

}  // namespace LUM
