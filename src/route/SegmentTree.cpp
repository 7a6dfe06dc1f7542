/*
 * Answers nearest-segment queries with a binary tree of bounding boxes over one sorted array. The
 * constructor first orders the segments along a Hilbert curve, so that a run of the array is a
 * compact patch, and then fits the boxes from the leaves up. A query goes down into the nearer
 * half first and skips halves whose box is farther than the best find. The boxes describe the
 * array by position, so its order must not change after they are fitted.
 */
#include "route/SegmentTree.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <tuple>
#include <utility>

#include "route/GeoCoordinate.h"

namespace LUM {
namespace {

/// Boxes are this much too large and too near, relatively, so that rounding never hides the nearest segment.
constexpr float kRoundingSlack = 8 * std::numeric_limits<float>::epsilon();

/// The number of a cell along the Hilbert curve through a square grid. The curve never jumps, so any run of it is a
/// compact patch:
///
///    0  1 14 15
///    3  2 13 12
///    4  7  8 11
///    5  6  9 10
std::uint32_t curvePosition(std::uint32_t column, std::uint32_t row, std::uint32_t side) {
    // `side` must be a power of two, with column and row below it. Each round picks a quarter and
    // appends its two bits. In the drawing, column 2 of row 1 is in the upper right quarter, 3,
    // then in the lower left one of the turned cell, 1: 4 * 3 + 1 = 13.
    std::uint32_t position = 0;
    for (std::uint32_t half = side / 2; half > 0; half /= 2) {
        const bool isRight = column & half;
        const bool isLower = row & half;
        position = 4 * position + (isRight ? 3 - isLower : isLower);
        // In the upper quarters the curve lies on its side.
        if (isLower) continue;
        // The upper left quarter is mirrored on one diagonal, the upper right on the other.
        // Inverting also flips the higher bits, but later rounds test only lower ones. The pair
        // holds copies, so neither value is overwritten before it is read.
        std::tie(column, row) = isRight ? std::pair(~row, ~column) : std::pair(row, column);
    }
    return position;
}

/// The power of two that gives a square grid about one cell for each of `count` things.
std::uint32_t gridSide(std::size_t count) {
    // 100 things give side 16, and none or one gives side 1. There are fewer than four cells for
    // each thing when there are several.
    std::size_t side = 1;
    while (side * side < count) side *= 2;
    return side;
}

bool winsTie(const Edge& edge, const Edge& other) {
    const int from = edge.getFromVertex()->id;
    const int otherFrom = other.getFromVertex()->id;
    return from != otherFrom ? from < otherFrom : edge.getPathIndex() > other.getPathIndex();
}

void consider(const SegmentTree::Segment& segment, NearestEdge& best, Point p, const EdgeFilter& accepts) {
    float distance = 0;
    const Point point = GeoCoordinate::nearestPointToPointOnLineSegment(p, segment.a, segment.b, &distance);
    // Equal distances count only against an edge already found, so a preset distance without an
    // edge is an exclusive limit.
    const bool isBetter =
        distance < best.distance || (distance == best.distance && best.edge && winsTie(*segment.edge, *best.edge));
    if (isBetter && accepts(*segment.edge)) best = {segment.edge, point, distance};
}

}  // namespace

SegmentTree::Box SegmentTree::Box::around(const Segment& segment) {
    const auto [left, right] = std::minmax(segment.a.x, segment.b.x);
    const auto [top, bottom] = std::minmax(segment.a.y, segment.b.y);
    return {left, top, right, bottom};
}

void SegmentTree::Box::include(const Box& other) {
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
}

float SegmentTree::Box::leastDistanceTo(Point p) const {
    // The greatest of these four is the largest absolute coordinate of the box: left -50, top 2,
    // right -10, bottom 8 give 50.
    const float margin = kRoundingSlack * std::max({-left, -top, right, bottom});
    // Clamping gives the point of the box nearest to p: for a box from (0, 0) to (10, 10) and p at
    // (13, 14) it is (10, 10), at distance 5. A p inside gets a bound of 0 less the margin.
    const Point nearest(std::clamp(p.x, left, right), std::clamp(p.y, top, bottom));
    return nearest.distance(p) * (1 - kRoundingSlack) - margin;
}

SegmentTree::SegmentTree(const std::vector<Segment>& segments) : segments_(neighboursTogether(segments)) {
    std::size_t leaves = 1;
    while (leaves * kLeafSize < segments_.size()) leaves *= 2;
    // A full binary tree has one box fewer than twice its leaves: segments that fill five leaves
    // get 8 leaves and at most 15 boxes, within the 16 made here.
    boxes_.resize(2 * leaves);
    fitBoxes(root());
}

/// A counting sort by the curve position of the segments' middles.
std::vector<SegmentTree::Segment> SegmentTree::neighboursTogether(const std::vector<Segment>& segments) {
    Box all;
    for (const Segment& segment : segments) all.include(Box::around(segment));
    const std::uint32_t side = gridSide(segments.size());
    // One extent for both axes keeps the cells square, and the minimum of 1 prevents a division by
    // zero when all segments lie in one point. With side 16 and extent 150 there are 0.1 cells per
    // unit, so a middle 75 from the left falls into column 7.
    const double extent = std::max({double{all.right} - all.left, double{all.bottom} - all.top, 1.0});
    const double cellsPerUnit = (side - 1) / extent;
    const auto cellOf = [&](const Segment& segment) {
        const double x = (double{segment.a.x} + segment.b.x) / 2 - all.left;
        const double y = (double{segment.a.y} + segment.b.y) / 2 - all.top;
        // Both lie in 0 to side - 1, since x and y lie in 0 to extent.
        return curvePosition(static_cast<std::uint32_t>(x * cellsPerUnit), static_cast<std::uint32_t>(y * cellsPerUnit),
                             side);
    };

    std::vector<std::uint32_t> cells(segments.size());
    std::transform(segments.begin(), segments.end(), cells.begin(), cellOf);
    std::vector<std::uint32_t> nextSlot(std::size_t{side} * side + 1);
    // Counting one place further on makes the sums the first slots. Segments in cells 3, 1, 1 of a
    // grid of side 2 give 0, 0, 2, 0, 1, summed 0, 0, 2, 2, 3: cell 1 starts at slot 0 and cell 3
    // at slot 2.
    for (const std::uint32_t cell : cells) ++nextSlot[cell + 1];
    std::partial_sum(nextSlot.begin(), nextSlot.end(), nextSlot.begin());
    std::vector<Segment> sorted(segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i) sorted[nextSlot[cells[i]]++] = segments[i];
    return sorted;
}

SegmentTree::Box SegmentTree::fitBoxes(const Branch& branch) {
    Box box;
    if (branch.isLeaf()) {
        for (std::size_t i = branch.begin; i < branch.end; ++i) box.include(Box::around(segments_[i]));
    } else {
        box = fitBoxes(branch.firstHalf());
        box.include(fitBoxes(branch.secondHalf()));
    }
    // Stores the box for the searches and also hands it to the caller, which merges it into the
    // parent's.
    return boxes_[branch.box] = box;
}

void SegmentTree::improve(NearestEdge& best, Point p, const EdgeFilter& accepts) const {
    if (p.isFinite()) search(root(), best, p, accepts);
}

void SegmentTree::search(const Branch& branch, NearestEdge& best, Point p, const EdgeFilter& accepts) const {
    if (branch.isLeaf()) {
        for (std::size_t i = branch.begin; i < branch.end; ++i) consider(segments_[i], best, p, accepts);
        return;
    }
    const auto withDistance = [&](const Branch& half) { return std::pair(boxes_[half.box].leastDistanceTo(p), half); };
    auto nearer = withDistance(branch.firstHalf());
    auto farther = withDistance(branch.secondHalf());
    // Searching the nearer half first tends to shrink the best distance early. With bounds 3 and
    // 8, a find at distance 5 in the nearer half rules out the other.
    if (farther.first < nearer.first) std::swap(nearer, farther);
    if (nearer.first <= best.distance) search(nearer.second, best, p, accepts);
    // This reads `best.distance` after the first search has improved it. Equality still goes in,
    // since a segment at the same distance may win the tie.
    if (farther.first <= best.distance) search(farther.second, best, p, accepts);
}

}  // namespace LUM
