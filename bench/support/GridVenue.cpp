/*
 * Builds a venue of square floors whose nodes form a grid, and writes it as the JSON that the
 * benchmarks load. The constructor fills paths and json() reads them later, so a caller can change
 * them in between. Nodes are numbered from 1, row by row and floor by floor, and paths name their
 * ends by these numbers.
 */
#include "support/GridVenue.h"

#include <random>

#include "base/Text.h"

namespace LUM::bench {
namespace {

constexpr int kWalk = 1;
constexpr int kLiftUp = 6;
constexpr int kLiftDown = 7;
constexpr int kLiftEvery = 20;
constexpr float kLiftSeconds = 30;

// Turns the comma after the last element into the bracket, so the array needs at least one
// element.
void closeArray(std::string& text) {
    text.back() = ']';
}

}  // namespace

GridVenue::GridVenue(int floorCount, int side) : floorCount(floorCount), side(side) {
    std::mt19937 random(1);
    const auto walkway = [&](int a, int b) {
        // Drawn in hundredths, from 4.00 to 6.00 seconds, and the same both ways. The fixed seed
        // repeats the venue in each run.
        const float seconds = std::uniform_int_distribution(400, 600)(random) / 100.0F;
        paths.push_back({a, b, kWalk, seconds});
        paths.push_back({b, a, kWalk, seconds});
    };
    for (int node = 1; node <= nodeCount(); ++node) {
        // With side 22, node 507 is column 0 of row 1 on the second floor.
        const int column = (node - 1) % side;
        const int row = (node - 1) / side % side;
        const int above = node + side * side;
        if (column + 1 < side) walkway(node, node + 1);
        if (row + 1 < side) walkway(node, node + side);
        // Lifts stand where column and row are both 0, 20, 40 and so on: 4 on a floor of side 22,
        // 16 with side 71. The top floor has no node above.
        if (above <= nodeCount() && column % kLiftEvery == 0 && row % kLiftEvery == 0) {
            paths.push_back({node, above, kLiftUp, kLiftSeconds});
            paths.push_back({above, node, kLiftDown, kLiftSeconds});
        }
    }
}

const GridVenue& GridVenue::ofAbout(int nodeCount) {
    static const GridVenue small(2, 22);
    static const GridVenue medium(5, 45);
    static const GridVenue large(10, 71);
    // The venues have 2 * 22 * 22 = 968, 5 * 45 * 45 = 10,125 and 10 * 71 * 71 = 50,410 nodes.
    return nodeCount <= 1'000 ? small : nodeCount <= 10'000 ? medium : large;
}

std::string GridVenue::json(const std::string& extraMembers) const {
    // Extra members go in right after the brace, so they must end in a comma unless there are
    // none.
    std::string text = formatString(R"({%s"map_scale":%g,"maps":[)", extraMembers.c_str(), kUnitsPerMetre);
    for (int id = 1; id <= floorCount; ++id) {
        text += formatString(R"({"id":%d,"name":"L%d","width":4096,"height":4096,"tile_size":512},)", id, id);
    }
    closeArray(text);

    text += R"(,"nodes":[)";
    for (int i = 0; i < nodeCount(); ++i) {
        text += formatString(R"({"id":%d,"map_id":%d,"x":%g,"y":%g,"z":0,"status":1,"poi_ids":[]},)", i + 1,
                             i / (side * side) + 1, coordinate(i % side), coordinate(i / side % side));
    }
    closeArray(text);

    text += R"(,"paths":[)";
    int id = 0;
    for (const Path& path : paths) {
        // The distance is the same for lifts and walkways; what differs is the type and the
        // seconds.
        text += formatString(R"({"id":%d,"path_type_id":%d,"start_node_id":%d,"end_node_id":%d,"computed_distance":%g,)"
                             R"("computed_duration":%g,"duration_reverse":0,"out_door":false,"time_slots":[]},)",
                             ++id, path.type, path.from, path.to, kSpacing / kUnitsPerMetre, path.seconds);
    }
    closeArray(text);
    return text + "}";
}

}  // namespace LUM::bench
