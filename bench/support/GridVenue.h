#pragma once

#include <string>
#include <vector>

namespace LUM::bench {

/// A generated venue: floors of square grids, with a path each way between neighbours and a lift between floors at
/// every twentieth crossing of a row and a column. Durations vary a little, so that routes seldom tie.
struct GridVenue {
    static constexpr float kSpacing = 50;  ///< Floor-plan units between neighbours.
    static constexpr float kUnitsPerMetre = 10;

    struct Path {
        int from;
        int to;
        int type;
        float seconds;
    };

    /// Floors get the ids 1, 2, 3 and so on, and so do the nodes, row by row and floor by floor.
    GridVenue(int floorCount, int side);

    /// The shared venue of about 1,000, 10,000 or 50,000 nodes.
    static const GridVenue& ofAbout(int nodeCount);

    int nodeCount() const { return floorCount * side * side; }
    int nodeId(int floorId, int column, int row) const { return ((floorId - 1) * side + row) * side + column + 1; }
    /// The x of a column, or the y of a row.
    static float coordinate(float line) { return (line + 1) * kSpacing; }

    /// The venue document. `extraMembers` go first into its root, each followed by a comma.
    std::string json(const std::string& extraMembers = {}) const;

    int floorCount;
    int side;
    std::vector<Path> paths;
};

}  // namespace LUM::bench
