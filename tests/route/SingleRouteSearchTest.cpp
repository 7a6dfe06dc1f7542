/*
 * Covers the search for one lightest route, from the letters it spells to the weight, path types
 * and neighbours stored in its nodes. Most tests draw a venue, build a VertexMap and call
 * searchPath; the last runs Vertex::dijkstra directly to look at the marks it leaves on the
 * vertices.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "route/VertexMap.h"
#include "support/LogRecorder.h"
#include "support/Venue.h"

namespace LUM::test {
namespace {

using PathType = Edge::PathType;
constexpr int kAnyEdge = 1;

TEST(SingleRouteSearch, FindsTheLightestRouteOrNone) {
    const auto venue = Venue{}.floor("A--B--C->D  E").path('A', 'C', 7).path('C', 'A', 5);
    const VertexMap graph(venue.nodes(), venue.paths());
    const struct {
        char from, to;
        int mask;
        const char* route;
    } cases[] = {
        {'A', 'D', kAnyEdge, "ABCD"}, {'C', 'A', 3, "CA"},      {'D', 'A', kAnyEdge, ""},
        {'A', 'E', kAnyEdge, ""},     {'A', 'A', kAnyEdge, ""}, {'A', 'Z', kAnyEdge, ""},
        {'Z', 'A', kAnyEdge, ""},     {'A', 'B', 0, ""},        {'A', 'B', 2, ""},
    };
    for (const auto& [from, to, mask, route] : cases) {
        EXPECT_EQ(letters(graph.searchPath(from, to, mask)), route) << from << to << mask;
    }
}

TEST(SingleRouteSearch, ARouteCarriesItsWeightAndTypesAndKeepsTheGraphAlive) {
    const auto venue = Venue{}.floor("A--B").floor("C").lift('B', 'C', 20);
    // The map's only named owner is a temporary that dies with this statement, so everything read
    // below is kept alive by the route.
    const PathResult route = std::make_shared<VertexMap>(venue.nodes(), venue.paths())->searchPath('A', 'C', kAnyEdge);

    ASSERT_EQ(letters(route), "ABC");
    // 3 for the walk and 20 for the lift.
    EXPECT_EQ(route.weight, 23);
    EXPECT_EQ(route.nodes[0], PathNode(nullptr, route.startVertex, route.nodes[1].current));
    EXPECT_EQ(route.nodes[2], PathNode(route.nodes[1].current, route.endVertex, nullptr));
    EXPECT_EQ(route.nodes[0].incomingPathType, PathType::None);
    EXPECT_EQ(route.nodes[1].incomingPathType, PathType::Walk);
    EXPECT_EQ(route.nodes[1].outgoingPathType, PathType::LiftUp);
    EXPECT_EQ(route.nodes[2].outgoingPathType, PathType::None);
}

TEST(SingleRouteSearch, ADisabledEdgeIsUsedButGivesNoType) {
    const auto venue = Venue{}.floor("A--B");
    const VertexMap graph(venue.nodes(), venue.paths());
    graph.getVertexByID('A')->edgeTo(graph.getVertexByID('B'))->setEnable(false);

    const PathResult route = graph.searchPath('A', 'B', kAnyEdge);
    ASSERT_EQ(letters(route), "AB");
    // Unlike the search for several routes, this one walks through a disabled edge; only the type
    // is withheld.
    EXPECT_EQ(route.nodes[0].outgoingPathType, PathType::None);
}

TEST(SingleRouteSearch, APathWithANegativeOrNonFiniteDurationIsLeftOut) {
    const LogRecorder log;
    for (const double seconds : {-1.0, std::nan(""), -HUGE_VAL}) {
        const auto venue = Venue{}.floor("A--B--C").path('A', 'C', seconds);
        EXPECT_EQ(letters(VertexMap(venue.nodes(), venue.paths()).searchPath('A', 'C', kAnyEdge)), "ABC") << seconds;
    }
}

TEST(SingleRouteSearch, DijkstraKeepsToTheVerticesItIsGiven) {
    const auto venue = Venue{}.floor("A--B--C--D");
    const VertexMap graph(venue.nodes(), venue.paths());
    auto vertices = graph.getVertices();
    // Changes the copied map, not the graph. The edge from B to C still exists, so the algorithm
    // meets a vertex that has no entry to work with and must not go on to D.
    vertices['C'] = nullptr;

    Vertex::dijkstra(vertices, 'A', kAnyEdge);
    EXPECT_EQ(vertices['B']->distance, 3);
    EXPECT_EQ(vertices['B']->predecessor, vertices['A']);
    EXPECT_EQ(vertices['D']->distance, Vertex::kUnreached);
    // A vertex that cannot be reached is still marked as visited, so this flag does not mean that
    // a route exists; the distance does.
    EXPECT_TRUE(vertices['D']->visited);
}

}  // namespace
}  // namespace LUM::test
