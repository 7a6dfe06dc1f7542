/*
 * Answers nearest-segment queries with a uniform grid. The constructor picks a cell size, then
 * counts the segments of each cell and copies them into one array, ordered by cell. A query starts
 * in the cell of the position and searches ring after ring around it, until a lower bound on the
 * distance to all remaining cells exceeds the best find. Building and searching must number the
 * cells alike, as row * columns_ + column.
 */
#include "route/SegmentGrid.h"

#include <algorithm>
#include <cmath>

#include "route/GeoCoordinate.h"

namespace LUM {
namespace {

/// About this many segments share a cell: few enough that a cell is quick to look through, and enough that the cells
/// take less room than the segments.
constexpr double kSegmentsPerCell = 4;

/// Long segments lie in many cells. Cells grow until the segments lie in no more than this many each on average, so
/// that a venue of long corridors costs no more room than its segments.
constexpr double kMostCellsPerSegment = 8;

/// Bounds are this much too near, relatively, so that rounding never hides the nearest segment.
constexpr double kRoundingSlack = 8 * std::numeric_limits<float>::epsilon();

// From ids 3 and 5, 3 wins; with equal ids, path index 7 beats 4, and an edge without an index
// loses to one that has it. An edge never beats itself, so meeting it again in another cell
// changes nothing.
bool winsTie(const EdgeFacts& edge, const EdgeFacts& other) {
    return edge.fromId != other.fromId ? edge.fromId < other.fromId : edge.pathIndex > other.pathIndex;
}

void consider(const SegmentGrid::Segment& segment, NearestEdge& best, Point p, const EdgeFilter& accepts) {
    float distance = 0;
    const Point point = GeoCoordinate::nearestPointToPointOnLineSegment(p, segment.a, segment.b, &distance);
    // While `best` has no edge, its distance acts as an exclusive limit: a segment at exactly that
    // distance is not taken. The filter is asked last, only about segments that would win.
    const bool isBetter =
        distance < best.distance || (distance == best.distance && best.edge && winsTie(segment.facts, best.facts));
    if (isBetter && accepts(segment.facts)) best = {segment.edge, segment.facts, segment.a, segment.b, point, distance};
}

/// How far p lies from the interval, along one axis.
double gap(double p, double low, double high) {
    return p < low ? low - p : (p > high ? p - high : 0);
}

// With cells of size 5 and a count of 4, offset 12 gives cell 2, offset -3 gives 0 and offset 40
// gives 3.
int cellOf(double offset, double cellSize, int count) {
    // Clamping before the cast keeps positions far outside the grid in range.
    return static_cast<int>(std::clamp(std::floor(offset / cellSize), 0.0, count - 1.0));
}

}  // namespace

EdgeFacts EdgeFacts::of(const Edge& edge) {
    // The qualifier is needed, since the member `staysOnFloor` hides the function of that name
    // here.
    return {edge.getFromVertex()->id, edge.getToVertex()->id, LUM::staysOnFloor(edge), edge.getPathType(),
            edge.getPathIndex()};
}

SegmentGrid::SegmentGrid(const std::vector<Segment>& segments) {
    if (segments.empty()) return;
    double right = left_ = segments.front().a.x;
    double bottom = top_ = segments.front().a.y;
    for (const Segment& segment : segments) {
        for (const Point end : {segment.a, segment.b}) {
            left_ = std::min<double>(left_, end.x);
            right = std::max<double>(right, end.x);
            top_ = std::min<double>(top_, end.y);
            bottom = std::max<double>(bottom, end.y);
        }
    }
    magnitude_ = std::max({std::abs(left_), std::abs(top_), std::abs(right), std::abs(bottom)});

    const double width = right - left_;
    const double height = bottom - top_;
    // 100 segments over 100 by 25 units aim at 25 cells: the size is max(sqrt(2500 / 25), 100 /
    // 25) = 10, which makes 11 columns and 3 rows. The extra column and row hold ends that lie
    // exactly on the far border.
    const double cellCount = std::max(1.0, std::floor(segments.size() / kSegmentsPerCell));
    // A line of segments has no area, so its length sets the size too.
    cellSize_ = std::max(std::sqrt(width * height / cellCount), std::max(width, height) / cellCount);
    // Segments that all lie in one point give size 0, which could not be divided by.
    if (!(cellSize_ > 0) || !std::isfinite(cellSize_)) cellSize_ = 1;
    // Doubling ends at the latest when one cell covers everything, as each segment then has a
    // single entry. `cellsAround` reads the size and counts of the current round, so they are set
    // before the entries are summed.
    for (;;) {
        columns_ = static_cast<int>(std::floor(width / cellSize_)) + 1;
        rows_ = static_cast<int>(std::floor(height / cellSize_)) + 1;
        double entries = 0;
        for (const Segment& segment : segments) entries += area(cellsAround(segment));
        if (entries <= kMostCellsPerSegment * segments.size()) break;
        cellSize_ *= 2;
    }

    // Each count goes one place further on, so that the running sum turns it into a start: counts
    // 2, 0, 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5. The last value is the total, and
    // also ends the last cell.
    firstOfCell_.assign(std::size_t(columns_) * rows_ + 1, 0);
    forEachCell(segments, [&](const Segment&, std::size_t cell) { ++firstOfCell_[cell + 1]; });
    for (std::size_t i = 1; i < firstOfCell_.size(); ++i) firstOfCell_[i] += firstOfCell_[i - 1];
    inCells_.resize(firstOfCell_.back());
    // A copy serves as the write positions, because the searches still need the starts.
    std::vector<std::size_t> next(firstOfCell_.begin(), firstOfCell_.end() - 1);
    forEachCell(segments, [&](const Segment& segment, std::size_t cell) { inCells_[next[cell]++] = segment; });
}

template <typename Visit>
void SegmentGrid::forEachCell(const std::vector<Segment>& segments, Visit visit) const {
    for (const Segment& segment : segments) {
        const Cells cells = cellsAround(segment);
        for (int row = cells.top; row <= cells.bottom; ++row) {
            for (int column = cells.left; column <= cells.right; ++column) {
                visit(segment, std::size_t(row) * columns_ + column);
            }
        }
    }
}

double SegmentGrid::area(const Cells& cells) {
    return double(cells.right - cells.left + 1) * (cells.bottom - cells.top + 1);
}

SegmentGrid::Cells SegmentGrid::cellsAround(const Segment& segment) const {
    // The cells come from the bounding box, so a diagonal segment is also listed in cells that it
    // does not cross. That costs time but misses nothing.
    const auto [left, right] = std::minmax(segment.a.x, segment.b.x);
    const auto [top, bottom] = std::minmax(segment.a.y, segment.b.y);
    return {columnOf(left), rowOf(top), columnOf(right), rowOf(bottom)};
}

int SegmentGrid::columnOf(double x) const {
    return cellOf(x - left_, cellSize_, columns_);
}

int SegmentGrid::rowOf(double y) const {
    return cellOf(y - top_, cellSize_, rows_);
}

double SegmentGrid::leastDistanceTo(const Cells& cells, Point p) const {
    // With the grid starting at 0 and cells of size 10, p at (5, 5) is 15 away from column 2 of
    // row 0. The slack makes the result slightly less, and negative for a p inside the rectangle.
    const double dx = gap(p.x, left_ + cells.left * cellSize_, left_ + (cells.right + 1) * cellSize_);
    const double dy = gap(p.y, top_ + cells.top * cellSize_, top_ + (cells.bottom + 1) * cellSize_);
    const double margin = kRoundingSlack * std::max({magnitude_, double{std::abs(p.x)}, double{std::abs(p.y)}});
    return std::hypot(dx, dy) * (1 - kRoundingSlack) - margin;
}

double SegmentGrid::leastDistanceOutside(const Cells& searched, Point p) const {
    double least = std::numeric_limits<double>::infinity();
    const auto include = [&](const Cells& cells) { least = std::min(least, leastDistanceTo(cells, p)); };
    // Left and right take the full height, above and below only the width of the square, so the
    // four rectangles cover the rest of the grid without overlap. With nothing left the result is
    // infinite, which ends the search for a finite best distance.
    if (searched.left > 0) include({0, 0, searched.left - 1, rows_ - 1});
    if (searched.right < columns_ - 1) include({searched.right + 1, 0, columns_ - 1, rows_ - 1});
    if (searched.top > 0) include({searched.left, 0, searched.right, searched.top - 1});
    if (searched.bottom < rows_ - 1) include({searched.left, searched.bottom + 1, searched.right, rows_ - 1});
    return least;
}

void SegmentGrid::searchCell(int column, int row, NearestEdge& best, Point p, const EdgeFilter& accepts) const {
    // Cells at exactly the best distance are still searched, since a segment in them may win the
    // tie.
    if (leastDistanceTo({column, row, column, row}, p) > best.distance) return;
    const std::size_t cell = std::size_t(row) * columns_ + column;
    for (std::size_t i = firstOfCell_[cell]; i < firstOfCell_[cell + 1]; ++i) consider(inCells_[i], best, p, accepts);
}

SegmentGrid::Cells SegmentGrid::searchRing(int column, int row, int ring, NearestEdge& best, Point p,
                                           const EdgeFilter& accepts) const {
    const Cells square{std::max(column - ring, 0), std::max(row - ring, 0), std::min(column + ring, columns_ - 1),
                       std::min(row + ring, rows_ - 1)};
    const auto searchRow = [&](int r) {
        for (int c = square.left; c <= square.right; ++c) searchCell(c, r, best, p, accepts);
    };
    const auto searchColumn = [&](int c) {
        for (int r = std::max(row - ring + 1, 0); r <= std::min(row + ring - 1, rows_ - 1); ++r) {
            searchCell(c, r, best, p, accepts);
        }
    };
    // Rows and columns off the grid are skipped, not clamped, or border cells would be searched
    // again. The columns leave out the corners, which the rows have covered: ring 2 around (5, 5)
    // takes rows 3 and 7 whole, then columns 3 and 7 over rows 4 to 6, 16 cells in all.
    if (row - ring >= 0) searchRow(row - ring);
    if (ring == 0) return square;
    if (row + ring < rows_) searchRow(row + ring);
    if (column - ring >= 0) searchColumn(column - ring);
    if (column + ring < columns_) searchColumn(column + ring);
    return square;
}

void SegmentGrid::improve(NearestEdge& best, Point p, const EdgeFilter& accepts) const {
    // An empty grid has no cell to start from, and a NaN would pass through the clamp in `cellOf`.
    if (inCells_.empty() || !p.isFinite()) return;
    const int column = columnOf(p.x);
    const int row = rowOf(p.y);
    // Rings of cells around p's, until nothing beyond them can be as near as the best.
    for (int ring = 0;; ++ring) {
        const Cells searched = searchRing(column, row, ring, best, p, accepts);
        if (leastDistanceOutside(searched, p) > best.distance) return;
    }
}

}  // namespace LUM
