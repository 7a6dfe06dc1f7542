/*
 * Exercises the searches that return several routes, together with the vertex and edge routes they
 * are built on. Small venues are drawn as text, turned into a VertexMap and searched by
 * searchPossiblePath, which takes a wanted count, or by searchPossiblePath_v2, which takes none.
 * Results are spelled as letters, so an expectation reads like the route itself. Larger random and
 * generated graphs check general rules instead: no loops, no duplicates, rising weight, and a
 * bound on the work.
 */
#include <cmath>
#include <random>
#include <set>

#include <gmock/gmock.h>

#include "route/Graph.h"
#include "route/Route.h"
#include "route/VertexMap.h"
#include "support/LogRecorder.h"
#include "support/Venue.h"

namespace LUM::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

VertexMap graphOf(const Venue& venue) {
    return {venue.nodes(), venue.paths()};
}

std::vector<std::string> spelled(const std::vector<PathResult>& routes) {
    std::vector<std::string> texts;
    for (const PathResult& route : routes) texts.push_back(letters(route));
    return texts;
}

Edge* edgeOf(const VertexMap& graph, char from, char to) {
    return graph.getVertexByID(from)->edgeTo(graph.getVertexByID(to));
}

// Takes the edges between neighbouring letters, so "ABC" pushes A to B and then B to C. A refused
// edge fails the calling test.
Graph along(const VertexMap& graph, const std::string& stops) {
    Graph route;
    for (std::size_t i = 1; i < stops.size(); ++i) EXPECT_TRUE(route.pushBack(edgeOf(graph, stops[i - 1], stops[i])));
    return route;
}

/// Adds a floor on which each of the letters is joined to each other one by a path of one second.
Venue clique(const std::string& nodes, Venue venue = {}) {
    venue.floor(nodes);
    for (const char from : nodes) {
        for (const char to : nodes) {
            // A path is added for both orders of a pair, so the result can be walked in either
            // direction.
            if (from != to) venue.path(from, to, 1);
        }
    }
    return venue;
}

/// Floors of two long corridors, joined by a passage at every other node and by lifts at the ends and in the middle.
struct ShoppingCentre : Data::Network {
    static constexpr int kFloors = 3;
    static constexpr int kLength = 45;

    // Ids start at 1 and run place by place, then corridor by corridor, then floor by floor. Place
    // 38 of corridor 1 on floor 2 is 1 + 5 * 45 + 38 = 264.
    static int id(int floor, int corridor, int place) { return 1 + (floor * 2 + corridor) * kLength + place; }

    ShoppingCentre() {
        for (int floor = 0; floor < kFloors; ++floor) {
            for (int place = 0; place < kLength; ++place) addPlace(floor, place);
        }
    }

    void addPlace(int floor, int place) {
        for (const int corridor : {0, 1}) {
            nodes.push_back({id(floor, corridor, place), floor + 1, {}, place * 50.0F, corridor * 100.0F});
            if (place > 0) link(id(floor, corridor, place - 1), id(floor, corridor, place), 5);
        }
        if (place % 2 == 0) link(id(floor, 0, place), id(floor, 1, place), 10);
        // kLength / 2 is 22, so the lifts stand at places 0, 22 and 44. They join corridor 0
        // alone; from corridor 1 a passage has to be taken first.
        if (floor > 0 && place % (kLength / 2) == 0) link(id(floor - 1, 0, place), id(floor, 0, place), 20);
    }

    void link(int a, int b, double seconds) {
        for (const auto& [from, to] : {std::pair(a, b), std::pair(b, a)}) {
            // The id comes from the size before the insertion, so ids count up from 1 without gaps
            // and the two directions get ids of their own.
            paths.push_back({static_cast<int>(paths.size()) + 1, 1, from, to, true, seconds, seconds});
        }
    }
};

TEST(Route, WeighsTheNewestEdgeOfEachStepAndNothingForAGap) {
    const auto graph = graphOf(Venue{}.floor("A--B--C  D").path('A', 'B', 10));
    Route route;
    for (const char stop : {'B', 'C', 'D'}) route.pushBack(graph.getVertexByID(stop), 100);
    route.pushFront(graph.getVertexByID('A'), 0);
    // A to B counts 10, from the path added last, B to C counts 3, and the unjoined C to D adds
    // nothing. The numbers passed along with the vertices do not enter the total.
    EXPECT_EQ(route.getTotalWeight(), 13);
}

TEST(EdgeRoute, RefusesAnEdgeThatClosesALoop) {
    const auto graph = graphOf(clique("ABC").path('A', 'A', 1));
    Graph route = along(graph, "ABC");
    // Both ends are tried, since C to A would repeat a stop whether it is appended to or put
    // before ABC. An edge from A to itself is refused even by an empty route. The final weight of
    // 2 shows that a refusal changes nothing.
    EXPECT_FALSE(route.pushBack(edgeOf(graph, 'C', 'A')));
    EXPECT_FALSE(route.pushFront(edgeOf(graph, 'C', 'A')));
    EXPECT_FALSE(Graph().pushBack(edgeOf(graph, 'A', 'A')));
    EXPECT_EQ(route.getTotalWeight(), 2);
}

TEST(EdgeRoute, JoinsAtASharedEdgeThatMakesNoLoop) {
    const auto graph = graphOf(clique("SABCDXYE"));
    const struct {
        // Two routes can share more than one edge, and the two ways of joining prefer different
        // ones. In the second case both contain AB and CD: joined at CD the result goes through X,
        // joined at AB it goes through Y.
        const char *head, *tail, *atLastEdge, *atFirstEdge;
    } cases[] = {
        {"SAB", "ABE", "SABE", "SABE"},
        {"SABXCDY", "ABYCDE", "SABXCDE", "SABYCDE"},
        {"SABCD", "CDABE", "SABE", "SABE"},
        {"SXAB", "ABXE", "", ""},
        {"SAB", "BE", "", ""},
    };
    for (const auto& [head, tail, atLastEdge, atFirstEdge] : cases) {
        Graph route = along(graph, head);
        Graph out;
        EXPECT_EQ(Graph::connectTwoGraph(route, along(graph, tail), &out), *atFirstEdge != 0);
        EXPECT_EQ(letters(out.createPathResult()), atFirstEdge);

        // A failed connectGraph must leave the route as it was, so the head itself is then
        // expected.
        const std::string expected = *atLastEdge ? atLastEdge : head;
        EXPECT_EQ(route.connectGraph(along(graph, tail)), *atLastEdge != 0);
        EXPECT_EQ(letters(route.createPathResult()), expected);
        EXPECT_EQ(route.getTotalWeight(), expected.size() - 1);
        for (const auto& [id, vertex] : graph.getVertices()) {
            // Membership has to follow the cut as well: Y, dropped from the end of SABXCDY, must
            // no longer count as contained.
            EXPECT_EQ(route.isContainedVertex(vertex), contains(expected, id));
        }
    }
}

TEST(EdgeRoute, ASetHoldsARouteOnceFromWhicheverEndItGrew) {
    // The weights are picked for their rounding: 0.1 + 0.2 + 0.3 added from the front gives
    // 0.6000000000000001, while 0.2 + 0.3 + 0.1 gives 0.6. The set must still see one route.
    const auto graph = graphOf(Venue{}.floor("ABCD").path('A', 'B', 0.1).path('B', 'C', 0.2).path('C', 'D', 0.3));
    Graph backward = along(graph, "BCD");
    backward.pushFront(edgeOf(graph, 'A', 'B'));
    const std::set<Graph, Graph::Comparator> routes{along(graph, "ABCD"), backward, along(graph, "AB")};
    EXPECT_EQ(routes.size(), 2);
}

TEST(MultiRouteSearch, StopsAtTheFirstPassThatHasEnoughRoutes) {
    const auto graph = graphOf(Venue{}.floor("S-A-B-C-D-E").floor("X").path('S', 'X', 50).path('X', 'E', 50));
    // SXE weighs 100 but has two edges, which satisfies a request for one route before the longer
    // chain is considered. Asking for two brings in the lighter SABCDE, and it is listed first
    // because the result is sorted by weight.
    EXPECT_THAT(spelled(graph.searchPossiblePath('S', 'E', 1)), ElementsAre("SXE"));
    EXPECT_THAT(spelled(graph.searchPossiblePath('S', 'E', 2)), ElementsAre("SABCDE", "SXE"));
    EXPECT_THAT(spelled(graph.searchPossiblePath('S', 'E', 9)), ElementsAre("SABCDE", "SXE"));
    EXPECT_THAT(graph.searchPossiblePath('S', 'E', 0), IsEmpty());
}

TEST(MultiRouteSearch, OnlyTheBalancedSearchDropsEqualWeights) {
    const auto graph =
        graphOf(Venue{}.floor("S-A\n"
                              "| |\n"
                              "B-E"));
    EXPECT_THAT(spelled(graph.searchPossiblePath('S', 'E', 9)), ElementsAre("SAE", "SBE"));
    // Both ways round the square weigh the same, and the balanced search keeps just one of them.
    EXPECT_THAT(spelled(graph.searchPossiblePath_v2('S', 'E')), ElementsAre("SBE"));
}

TEST(MultiRouteSearch, TheBalancedSearchTakesDetoursOfUpToThirtyPercent) {
    Venue venue = Venue{}.floor("SABE").path('S', 'E', 10);
    venue.path('S', 'A', 6).path('A', 'E', 6.5).path('S', 'B', 6).path('B', 'E', 7.5);
    // The best route weighs 10, so the limit is 13. SAE with 12.5 stays within it, SBE with 13.5
    // does not.
    EXPECT_THAT(spelled(graphOf(venue).searchPossiblePath_v2('S', 'E')), ElementsAre("SE", "SAE"));
}

TEST(MultiRouteSearch, ADisabledEdgeServesOnlyAsAnEndOfACountedSearch) {
    const auto graph = graphOf(Venue{}.floor("A--B--C--D"));
    edgeOf(graph, 'B', 'C')->setEnable(false);
    // Between B and C the disabled edge is the whole route and is accepted. In the middle of A to
    // D it blocks the way, and the balanced search refuses it in both roles.
    EXPECT_THAT(spelled(graph.searchPossiblePath('B', 'C', 1)), ElementsAre("BC"));
    EXPECT_THAT(graph.searchPossiblePath('A', 'D', 1), IsEmpty());
    EXPECT_THAT(graph.searchPossiblePath_v2('B', 'C'), IsEmpty());
}

TEST(MultiRouteSearch, UnknownEqualOrUnjoinedEndsGiveNoRoute) {
    const LogRecorder log;
    // The loop back to A and the path from A to itself are there to tempt a search from A to A,
    // which must still find nothing. None of these requests counts as an error in the log.
    const auto graph = graphOf(Venue{}.floor("A--B--C  D--E").path('C', 'A', 1).path('A', 'A', 1));
    for (const char* ends : {"AZ", "ZA", "AA", "AE"}) {
        EXPECT_THAT(graph.searchPossiblePath(ends[0], ends[1], 3), IsEmpty()) << ends;
        EXPECT_THAT(graph.searchPossiblePath_v2(ends[0], ends[1]), IsEmpty()) << ends;
    }
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST(MultiRouteSearch, APathWithANegativeOrNonFiniteDurationIsLeftOut) {
    const LogRecorder log;
    for (const double seconds : {-1.0, std::nan(""), HUGE_VAL}) {
        Venue venue = Venue{}.floor("A--B--C--D");
        // The unusable paths are shortcuts, except BC, which runs parallel to a good one. The
        // weight of 9, three steps of 3, shows that the newer BC did not replace its usable twin.
        for (const char* ends : {"AD", "AC", "BD", "BC"}) venue.path(ends[0], ends[1], seconds);
        const auto graph = graphOf(venue);
        for (const auto& routes : {graph.searchPossiblePath('A', 'D', 9), graph.searchPossiblePath_v2('A', 'D')}) {
            ASSERT_THAT(spelled(routes), ElementsAre("ABCD")) << seconds;
            EXPECT_EQ(routes[0].weight, 9);
        }
    }
}

TEST(MultiRouteSearch, ARouteFromACustomStartIsFoundAndOutlivesTheGraph) {
    const auto venue = Venue{}.floor("A-------------------B-C");
    auto graph = std::make_shared<VertexMap>(venue.nodes(), venue.paths());
    graph->addCustomFromVertex(std::make_shared<Vertex>(-999, Venue::at(10), 1), true);
    auto counted = graph->searchPossiblePath(-999, 'C', 1);
    const auto balanced = graph->searchPossiblePath_v2(-999, 'C');
    // The results are read after the graph's last outside owner is gone, so they must keep the
    // vertices alive themselves. Clearing one result then checks that the other does not depend on
    // it. The custom vertex is spelled as an asterisk.
    graph.reset();
    EXPECT_THAT(spelled(counted), ElementsAre("*BC"));
    counted.clear();
    EXPECT_THAT(spelled(balanced), ElementsAre("*BC"));
}

TEST(MultiRouteSearch, OnRandomGraphsRoutesAreDistinctLoopFreeAndInOrder) {
    const std::string nodes = "ABCDEFGHIJ";
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        Venue venue = Venue{}.floor(nodes);
        for (int i = 0; i < 28; ++i) {
            const char from = nodes[random() % nodes.size()];
            const char to = nodes[random() % nodes.size()];
            // Repeated pairs, paths from a vertex to itself and weights of 0 can all occur here.
            venue.path(from, to, random() % 6);
        }
        const auto graph = graphOf(venue);
        // The single-route search serves as the reference for whether J can be reached at all.
        const bool isJoined = !graph.searchPath('A', 'J', 1).empty();
        for (const auto& routes : {graph.searchPossiblePath('A', 'J', 5), graph.searchPossiblePath_v2('A', 'J')}) {
            EXPECT_EQ(!routes.empty(), isJoined) << round;
            EXPECT_TRUE(std::is_sorted(routes.begin(), routes.end())) << round;
            std::set<std::vector<int>> edgeLists;
            for (const PathResult& route : routes) {
                const std::string stops = letters(route);
                EXPECT_THAT(stops, testing::MatchesRegex("A.*J"));
                EXPECT_EQ(std::set(stops.begin(), stops.end()).size(), stops.size()) << stops;
                std::vector<int> edgeIds;
                for (const PathNode& node : route.nodes) edgeIds.push_back(node.getNextEdgeId());
                // Only one node may lack a next edge. A second one would mean a gap inside the
                // route.
                EXPECT_EQ(std::count(edgeIds.begin(), edgeIds.end(), Edge::kNoId), 1) << stops;
                // Routes are told apart by their edge ids rather than by their stops.
                EXPECT_TRUE(edgeLists.insert(edgeIds).second) << stops;
            }
        }
    }
}

TEST(MultiRouteSearch, AShoppingCentreIsCrossedWithinTheBound) {
    const LogRecorder log;
    const ShoppingCentre centre;
    const VertexMap graph(centre.nodes, centre.paths);
    const int from = ShoppingCentre::id(0, 1, 6);
    const int to = ShoppingCentre::id(2, 1, 38);

    const auto routes = graph.searchPossiblePath(from, to, 1);
    ASSERT_EQ(routes.size(), 1);
    // The best way takes a passage, 32 steps along corridor 0 with two lift rides at place 22, and
    // a passage back: 36 edges, hence 37 nodes.
    EXPECT_EQ(routes[0].nodes.size(), 37);
    EXPECT_EQ(routes[0].weight, graph.searchPath(from, to, 1).weight);
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST(MultiRouteSearch, AtTheWorkBoundASearchSaysSoAndReturnsWhatItHas) {
    Venue venue = clique("abcdefghijklmnop", clique("ABCDEFGHIJKLMNOP"));
    const LogRecorder log;

    // The two cliques are not joined, so the search can only wear itself out inside the first.
    // This has to run before the next line, whose call to path changes the venue itself.
    EXPECT_THAT(graphOf(venue).searchPossiblePath_v2('A', 'a'), IsEmpty());
    // The one link leaves from A, so a second route without a loop does not exist. The search for
    // it runs into the bound, and the route already found is still returned.
    EXPECT_THAT(spelled(graphOf(venue.path('A', 'a', 1)).searchPossiblePath('A', 'a', 2)), ElementsAre("Aa"));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("work bound"), HasSubstr("work bound")));
}

}  // namespace
}  // namespace LUM::test
