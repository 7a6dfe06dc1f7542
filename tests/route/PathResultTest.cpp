/*
 * Checks what a finished PathResult can still do after the search: locate a position on itself,
 * drop the part already walked, and name the edge a node leaves by. The routes come from real
 * searches over small drawn venues, where a column is 10 units wide. The shortening test depends
 * on the route and the graph sharing the moving start vertex.
 */
#include <gtest/gtest.h>

#include "route/PathResult.h"
#include "route/VertexMap.h"
#include "support/Venue.h"

namespace LUM::test {
namespace {

TEST(PathResult, FindsItsNearestPointAndTheLengthAhead) {
    const Venue venue = Venue{}.floor("A-B---C").floor("D-----E").lift('C', 'D');
    const VertexMap graph(venue.nodes(), venue.paths());
    const PathResult route = graph.searchPath('A', 'E', 1);
    constexpr double kUntouched = -1;
    const struct {
        Point position;
        int mapId;
        float x;
        double distance;
        // Length left to the end of the route. From column 4 it is two columns to C and six from D
        // to E, 20 + 60; the lift between the floors adds nothing.
        double along;
        const Vertex* segmentFrom;
    } cases[] = {
        {Venue::at(4, 1), 1, Venue::at(4).x, 10, 20 + 60, graph.getVertexByID('B')},
        {Venue::at(2, 1), 1, Venue::at(2).x, 10, 40 + 60, graph.getVertexByID('B')},  // A tie: the later segment.
        {Venue::at(1, 0), 2, Venue::at(1).x, 0, 50, graph.getVertexByID('D')},
        {Venue::at(1, 0), 3, 0, kUntouched, kUntouched, nullptr},
    };
    for (const auto& expected : cases) {
        double distance = kUntouched, along = kUntouched;
        // Starts as a real vertex, so the null expected for a map the route does not touch must be
        // written by the call. The two numbers, in contrast, must then keep their -1.
        const Vertex* from = route.endVertex;
        const Point point =
            route.nearestPolylineLocationToCoordinate(expected.position, expected.mapId, &distance, &along, &from);
        EXPECT_EQ(std::tuple(point.x, distance, along, from),
                  std::tuple(expected.x, expected.distance, expected.along, expected.segmentFrom));
    }
}

TEST(PathResult, ShortensAsItsStartMovesOn) {
    const Venue venue = Venue{}.floor("A---B---C---D   X---Y");
    VertexMap graph(venue.nodes(), venue.paths());
    const auto start = std::make_shared<Vertex>(-999, Venue::at(1), 1);
    graph.addCustomFromVertex(start, true);
    PathResult route = graph.searchPath(start->id, 'D', 1);
    // The order matters: the start moves first, then the graph renews its links for the new place,
    // and only then is the route shortened against them.
    const auto moveTo = [&](float column) {
        start->x = Venue::at(column).x;
        graph.addCustomFromVertex(start, true);
        route.optimizeResult();
        return letters(route);
    };

    // Column 18 lies between X and Y, which the route does not use, so nothing is cut. Column 7
    // lies between B and C, so B drops out.
    EXPECT_EQ(moveTo(18), "*BCD") << "away from the route";
    EXPECT_EQ(moveTo(7), "*CD");
    EXPECT_EQ(route.nodes[0].getNextEdgeId(), venue.pathId('B', 'C'));
    // One column is left from 7 to C at 8. The custom edge carries the id of the path it lies on,
    // but its own shorter length.
    EXPECT_EQ(route.nodes[0].nextEdge()->getDistance(), 1);
    // With B gone, the node of C has to point back to the start.
    EXPECT_EQ(route.nodes[1].previous, start.get());
    EXPECT_EQ(route.nodes[2].getNextEdgeId(), 0);
}

TEST(PathNode, WithoutANotedEdgeNamesTheNewest) {
    const Venue venue = Venue{}.floor("A--B").path('A', 'B', 9);
    const VertexMap graph(venue.nodes(), venue.paths());
    // The drawing creates paths 1 and 2, one for each direction, so the added one is 3. It is
    // named although it is heavier than path 1.
    EXPECT_EQ(PathNode(nullptr, graph.getVertexByID('A'), graph.getVertexByID('B')).getNextEdgeId(), 3);
}

}  // namespace
}  // namespace LUM::test
