/*
 * Tests the graph and the algorithms that list loop-free routes by rising weight. The main test
 * compares the lazy search with an exhaustive enumeration on random graphs; the others fix the
 * order of ties, odd end points, unusable durations, temporary removal of vertices and edges,
 * repair of a reverse tree, and import from a text file. The graph type is written ::Graph because
 * LUM has a Graph of its own.
 */
#include <cmath>
#include <fstream>
#include <map>
#include <random>

#include <gmock/gmock.h>

#include "base/Containers.h"
#include "route/search/DijkstraShortestPathAlg.h"
#include "route/search/YenTopKShortestPathsAlg.h"
#include "support/LogRecorder.h"
#include "support/Venue.h"

namespace LUM::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Routes = std::map<std::string, double>;
using Weights = std::map<std::pair<char, char>, double>;

std::string lettersOf(const BasePath& route) {
    std::string text;
    for (const BaseVertex* vertex : route.vertices) text += static_cast<char>(vertex->id);
    return text;
}

// The graph is taken by value, so nothing the search marks or removes can reach the caller's
// graph.
std::vector<std::string> allRoutes(::Graph graph, int from, int to) {
    YenTopKShortestPathsAlg search(graph, graph.get_vertex(from), graph.get_vertex(to));
    std::vector<std::string> routes;
    while (search.has_next()) routes.push_back(lettersOf(*search.next()));
    return routes;
}

// Walks depth first through the weight table and records a route as soon as it reaches the target.
// Vertices already on the route are skipped, which rules out loops and ends the recursion. The
// cost grows steeply with the number of vertices, so this suits only tiny graphs.
void enumerate(const Weights& weights, const std::string& route, double weight, char target, Routes& found) {
    if (route.back() == target) {
        found[route] = weight;
        return;
    }
    for (const auto& [ends, step] : weights) {
        if (ends.first != route.back() || contains(route, ends.second)) continue;
        enumerate(weights, route + ends.second, weight + step, target, found);
    }
}

TEST(ShortestPaths, AgreeWithBruteForceOnRandomGraphs) {
    std::size_t routesCompared = 0;
    for (int seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto anyVertex = [&] { return static_cast<char>('A' + random() % 8); };
        // Few weights make ties, and 0 makes loops that cost nothing.
        const auto anyWeight = [&] { return static_cast<double>(random() % (seed % 2 ? 3 : 50)); };

        Venue venue;
        for (int i = 0; i < 10 + seed % 40; ++i) venue.path(anyVertex(), anyVertex(), anyWeight());
        ::Graph graph(venue.paths());
        Weights weights;
        for (unsigned i = 0; i < venue.paths().size(); ++i) {
            const Data::Path& path = venue.paths()[i];
            if (random() % 5 == 0) graph.close_path(i);
            // Assignment lets a later open path replace an earlier one between the same ends, and
            // a closed path leaves the earlier weight standing. The graph has to come to the same
            // choice.
            if (!graph.is_closed(i)) weights[{path.startNodeId, path.endNodeId}] = path.duration;
        }
        // The random paths use A to H, so S gets its ways out from the first two pairs alone. The
        // third pair may override or reopen a connection anywhere.
        for (const auto& ends : {std::pair('S', anyVertex()), {'S', anyVertex()}, {anyVertex(), anyVertex()}}) {
            graph.add_edge(ends.first, ends.second, weights[ends] = anyWeight());
        }

        Routes expected, found;
        enumerate(weights, "S", 0, 'H', expected);
        YenTopKShortestPathsAlg search(graph, graph.get_vertex('S'), graph.get_vertex('H'));
        double lastWeight = 0;
        while (const BasePath* route = search.next()) {
            // The insertion fails if a route comes a second time, which comparing the finished
            // maps would not reveal.
            ASSERT_TRUE(found.emplace(lettersOf(*route), route->weight).second) << "twice: " << lettersOf(*route);
            // The exchange hands back the previous weight for the comparison and stores the
            // current one for the next round.
            ASSERT_GE(route->weight, std::exchange(lastWeight, route->weight));
        }
        ASSERT_EQ(found, expected);
        ASSERT_EQ(graph.edge_count(), static_cast<int>(weights.size()));
        routesCompared += found.size();
    }
    // Graphs where H cannot be reached agree trivially, so the total makes sure that enough real
    // routes were compared.
    EXPECT_GT(routesCompared, 1000U);
}

TEST(ShortestPaths, EqualWeightsComeInTheOrderFound) {
    // Both detours weigh 4. The one nearer the target is found first.
    const Venue detours =
        Venue{}.floor("A>B>C").path('A', 'X', 1).path('X', 'B', 3).path('B', 'Y', 1).path('Y', 'C', 3);
    // ABYC and AXBC each take one detour and weigh the same, so their order shows the tie rule.
    EXPECT_THAT(allRoutes(::Graph(detours.paths()), 'A', 'C'), ElementsAre("ABC", "ABYC", "AXBC", "AXBYC"));

    // Y is settled before X, and an equal distance never replaces a link.
    const Venue twoWays = Venue{}.path('A', 'X', 2).path('X', 'B', 1).path('A', 'Y', 1).path('Y', 'B', 2);
    EXPECT_THAT(allRoutes(::Graph(twoWays.paths()), 'A', 'B'), ElementsAre("AYB", "AXB"));
}

TEST(ShortestPaths, EndsThatAreTheSameUnknownOrCutOff) {
    ::Graph graph(Venue{}.floor("A--B->C").paths());
    // A route from a vertex to itself holds that vertex twice, as start and as end, without
    // needing an edge.
    EXPECT_THAT(allRoutes(graph, 'A', 'A'), ElementsAre("AA"));
    EXPECT_THAT(allRoutes(graph, 'C', 'A'), IsEmpty());
    EXPECT_THAT(allRoutes(graph, 'A', -1000), IsEmpty());

    YenTopKShortestPathsAlg search(graph, nullptr, nullptr);
    EXPECT_FALSE(search.has_next());
    std::vector<const BasePath*> routes;
    // The ends given here replace the null ones from the constructor. The second call, with an
    // unknown end, must also empty the list filled by the first.
    search.get_shortest_paths(graph.get_vertex('A'), graph.get_vertex('C'), 5, routes);
    EXPECT_EQ(routes.size(), 1U);
    search.get_shortest_paths(graph.get_vertex('A'), graph.get_vertex('Z'), 5, routes);
    EXPECT_THAT(routes, IsEmpty());

    graph.close_paths('A', 'B');
    EXPECT_THAT(allRoutes(graph, 'A', 'C'), IsEmpty());
    // Closing works in one direction: A to B is gone, B to A remains.
    EXPECT_THAT(allRoutes(graph, 'B', 'A'), ElementsAre("BA"));
}

TEST(ShortestPaths, LeaveOutAndLogPathsWithUnusableDurations) {
    for (const double duration : {-5.0, double{NAN}, double{INFINITY}}) {
        const LogRecorder log;
        ::Graph graph(Venue{}.floor("A--B--C").path('A', 'C', duration).paths());
        graph.add_edge('B', 'A', duration);
        EXPECT_THAT(allRoutes(graph, 'A', 'C'), ElementsAre("ABC"));
        // The drawing makes four paths, so the bad one is number 5. There is just one message: the
        // edge refused by add_edge is not logged.
        EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("Path 5 ")));
    }
}

TEST(SearchGraph, MarksHideWithoutDeletingAndAreNotCopied) {
    ::Graph graph(Venue{}.floor("A--B--C").paths());
    // The pointers are fetched before the removal, since get_vertex gives null for a hidden
    // vertex.
    const BaseVertex *a = graph.get_vertex('A'), *b = graph.get_vertex('B'), *c = graph.get_vertex('C');
    graph.remove_vertex('C');
    graph.remove_edge({'A', 'B'});

    ::Graph::VertexSet successors, predecessors;
    graph.get_adjacent_vertices(b, successors);
    graph.get_precedent_vertices(b, predecessors);
    EXPECT_THAT(successors, ElementsAre(a));
    EXPECT_THAT(predecessors, IsEmpty());
    // This set ignores the marks and still lists both neighbours, while the two queries above
    // leave out the hidden ones.
    EXPECT_THAT(graph.get_vertex_set_pt(b, ::Graph::Side::In), ElementsAre(a, c));
    EXPECT_EQ(graph.get_vertex('C'), nullptr);
    EXPECT_EQ(graph.get_edge_weight(a, b), ::Graph::DISCONNECT);
    EXPECT_EQ(graph.get_original_edge_weight(a, b), 3);
    EXPECT_EQ(graph.get_path_index(b, a), 1U);
    // The copy starts without marks, so C is back with its weight of 3. Vertex pointers obtained
    // from the original are valid keys for the copy too.
    EXPECT_EQ(::Graph(graph).get_edge_weight(b, c), 3);
}

TEST(SearchGraph, AReverseTreeTakesInAVertexThatComesBack) {
    ::Graph graph(Venue{}.floor("A->B->C").path('A', 'C', 10).paths());
    const BaseVertex *a = graph.get_vertex('A'), *b = graph.get_vertex('B');
    graph.remove_vertex('B');
    DijkstraShortestPathAlg tree(&graph);
    // Without a source and with false as the last argument, the tree grows backward from C, so
    // distances are measured towards C.
    tree.determine_shortest_paths(nullptr, graph.get_vertex('C'), false);
    EXPECT_EQ(tree.get_distance(a), 10);

    graph.recover_removed_vertex('B');
    // The returning vertex first takes its own distance from its successors, and
    // correct_cost_backward then passes the gain on to its predecessors. A drops from 10 to 3 + 3
    // = 6. A repeated update brings no improvement and returns nothing.
    EXPECT_EQ(lettersOf(tree.update_cost_forward(b).value()), "BC");
    tree.correct_cost_backward(b);
    EXPECT_EQ(tree.get_distance(a), 6);
    EXPECT_FALSE(tree.update_cost_forward(b));
}

TEST(SearchGraph, ImportsATextFile) {
    // The process id keeps test runs going on at the same time from sharing a file.
    const std::string fileName = testing::TempDir() + "graph" + std::to_string(getpid());
    const auto complaint = [&](const char* content) {
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before the graph reads it. Null removes the file, which makes the last call below the
        // cleanup as well.
        content ? void(std::ofstream(fileName) << content) : void(std::remove(fileName.c_str()));
        testing::internal::CaptureStderr();
        EXPECT_EQ(::Graph(fileName).vertex_count(), 0);
        return testing::internal::GetCapturedStderr();
    };

    // The first number is the vertex count, followed by start, end and weight triples. Reading
    // stops at -1: the line after it would bring in a fourth vertex and trip the count check.
    std::ofstream(fileName) << "3\n65 66 1.5\n66 67 2\n-1\n67 68 1";
    EXPECT_THAT(allRoutes(::Graph(fileName), 'A', 'C'), ElementsAre("ABC"));
    EXPECT_EQ(complaint("3  1 2 1  3 4 1"), "The number of nodes in the graph is 4 instead of 3\n");
    EXPECT_EQ(complaint(nullptr), "The file " + fileName + " can not be opened!\n");
}

}  // namespace
}  // namespace LUM::test
