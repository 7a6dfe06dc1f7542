/*
 * Checks how a graph is built, updated and torn down, and how a custom start or end is spliced
 * into it. Vertices are lettered, with the character code as the id, so edges can be compared as
 * short strings. A custom vertex joins the stretch nearest to it: the edges it covers are switched
 * off, and shortened ones with the same ids connect it to the stretch's ends. Removing it has to
 * undo this exactly. Several tests also settle who may outlive whom among graphs, borrowed
 * vertices, custom vertices and routes.
 */
#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include "base/Text.h"
#include "route/VertexMap.h"
#include "support/Venue.h"

namespace LUM::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

// Negative ids keep the two custom vertices apart from the lettered ones.
constexpr int kStart = -999;
constexpr int kEnd = -1000;

std::shared_ptr<Vertex> custom(int id, Point position, int mapId = 1) {
    return std::make_shared<Vertex>(id, position, mapId);
}

char letterOf(const Vertex* vertex) {
    return vertex->id == kStart ? 's' : vertex->id == kEnd ? 'e' : static_cast<char>(vertex->id);
}

/// "A>B #id weight/distance"
std::string describe(const Edge& edge) {
    // Weight comes before distance, and %g drops trailing zeros, so 30.0 prints as 30.
    return formatString("%c>%c #%d %g/%g%s", letterOf(edge.getFromVertex()), letterOf(edge.getToVertex()), edge.getId(),
                        edge.getWeight(), edge.getDistance(), edge.isEnable() ? "" : " off");
}

std::vector<std::string> describe(const EdgeList& edges) {
    std::vector<std::string> lines;
    for (const Edge* edge : edges) lines.push_back(describe(*edge));
    return lines;
}

// Puts the edge lists and the edge map into one string, so that two states of a graph can be
// compared as a whole, including the order of edges and which are switched off.
std::string everything(const VertexMap& graph) {
    std::string text;
    for (const auto& [id, vertex] : graph.getVertices()) {
        text += testing::PrintToString(std::tuple(id, describe(vertex->outEdges), describe(vertex->inEdges)));
    }
    for (const auto& [id, edge] : graph.getEdgeMap()) text += describe(*edge);
    return text;
}

/// A---B, 40 long, and slower on the way back.
VertexMap unevenStretch() {
    // The blanks in the drawing place the nodes without joining them; the paths are given by hand.
    // A path lists distance before weight, the reverse of the printed form, so 40, 30 prints as
    // 30/40.
    return {Venue{}.floor("A   B").nodes(), {{11, 1, 'A', 'B', true, 40, 30}, {12, 1, 'B', 'A', true, 40, 34}}};
}

TEST(VertexMap, ListsEdgesNewestFirstAndEquivalentOnesOnce) {
    const VertexMap graph({}, {{7, 1, 'A', 'B', true, 1, 1},
                               {9, 1, 'A', 'C', true, 1, 1},
                               {8, 1, 'A', 'B', true, 5, 1},    // Equivalent to the first.
                               {9, 1, 'A', 'B', true, 1, 2}});  // Repeats an id.

    // Paths 7 and 8 differ only in id and distance, so just the first of them is listed. The
    // second path with id 9 has another weight than 7 and gets its own entry.
    EXPECT_THAT(describe(graph.getVertexByID('A')->outEdges), ElementsAre("A>B #9 2/1", "A>C #9 1/1", "A>B #7 1/1"));
    EXPECT_THAT(describe(graph.getVertexByID('B')->inEdges), ElementsAre("A>B #9 2/1", "A>B #7 1/1"));
    // The map also holds edge 8, which A does not list. For a repeated id the later path wins.
    EXPECT_THAT(graph.getEdgeMap(), ElementsAre(Key(7), Key(8), Key(9)));
    EXPECT_EQ(describe(*graph.getEdgeMap().at(9)), "A>B #9 2/1");
    EXPECT_EQ(graph.getVertexByID('Z'), nullptr);

    // A copied vertex takes its outgoing edges along but not its incoming ones.
    const Vertex copy(*graph.getVertexByID('A'));
    EXPECT_EQ(describe(copy.outEdges), describe(graph.getVertexByID('A')->outEdges));
    EXPECT_TRUE(Vertex(*graph.getVertexByID('B')).inEdges.empty());
}

TEST(VertexMap, UpdatingKeepsVertexObjectsAndLeavesNoOldEdge) {
    const Venue before = Venue{}.floor("A--B--C");
    VertexMap graph(before.nodes(), before.paths());
    // Held across the update to show that the vertex is changed in place and not replaced.
    const Vertex* a = graph.getVertexByID('A');
    const auto end = custom(kEnd, Venue::at(1));
    graph.addCustomToVertex(end, true);

    const Venue after = Venue{}.floor("B->A");
    graph.updateByNodesAndPaths(after.nodes(), after.paths());
    // A reload right after the update must neither bring old edges back nor list the new one
    // twice.
    graph.reloadNodesAndPaths();

    EXPECT_EQ(graph.getVertexByID('A'), a);
    EXPECT_EQ(a->x, Venue::at(3).x);
    EXPECT_THAT(describe(a->inEdges), ElementsAre("B>A #1 3/3"));
    // C is missing from the new nodes, yet its vertex stays, without its outgoing edges.
    EXPECT_TRUE(graph.getVertexByID('C')->outEdges.empty());
    EXPECT_EQ(graph.getVertexByID(kEnd), end.get());
    // The custom end stays registered too, but its edges went with the old paths.
    EXPECT_TRUE(end->inEdges.empty());
}

TEST(VertexMap, AGraphOverGivenVerticesTakesOnlyItsOwnEdgesAway) {
    const VertexMap owner = unevenStretch();
    const Vertex* a = owner.getVertexByID('A');
    const auto given = describe(a->outEdges);
    {
        // This graph borrows the owner's vertices and their edges, so the owner has to outlive it.
        VertexMap graph(owner.getVertices());
        graph.reloadNodesAndPaths();
        EXPECT_EQ(describe(a->outEdges), given);
        const Point snapped = graph.nearestPolylineLocationToCoordinate(Venue::at(1, 2), 1);
        EXPECT_EQ(std::pair(snapped.x, snapped.y), std::pair(Venue::at(1).x, Venue::at(1).y));
        graph.updateByNodesAndPaths({}, {{5, 1, 'A', 'B', true, 1, 7}});
        // The graph's own edge goes in front of the borrowed one, which stays.
        EXPECT_THAT(describe(a->outEdges), ElementsAre("A>B #5 7/1", "A>B #11 30/40"));
    }
    // Destroying the graph took edge 5 out of A's list again.
    EXPECT_EQ(describe(a->outEdges), given);
}

TEST(VertexMap, ReadsBareVerticesFromJson) {
    rapidjson::Document nodes;
    nodes.Parse(R"([{"id": 5, "x": 1.5, "y": 2, "z": null, "map_id": 3}])");
    VertexMap graph = unevenStretch();
    graph.updateByJSON(nodes);

    // Reading JSON drops the vertices that were there, unlike an update by nodes and paths, which
    // keeps them.
    ASSERT_THAT(graph.getVertices(), ElementsAre(Key(5)));
    EXPECT_TRUE(graph.getVertexByID(5)->isSameLocation(Vertex(0, {1.5F, 2}, 3)));
    EXPECT_THAT(graph.getEdgeMap(), IsEmpty());
}

TEST(VertexMap, WheelChairFilterHidesTwoPathsFromTheEdgeMap) {
    VertexMap graph({}, {{2184, 1, 'A', 'B'}, {2185, 1, 'B', 'C'}, {2187, 1, 'C', 'D'}});
    graph.filterEdgesForWheelChair();
    // Paths 2184 and 2187 leave only the map: A still lists its edge.
    EXPECT_THAT(graph.getEdgeMap(), ElementsAre(Key(2185)));
    EXPECT_EQ(graph.getVertexByID('A')->outEdges.size(), 1U);
}

TEST(CustomVertex, SplitsItsStretchInProportion) {
    VertexMap graph = unevenStretch();
    const auto start = custom(kStart, Venue::at(1, 5));
    graph.addCustomFromVertex(start, true);
    // The start projects onto column 1 of 4. Three quarters of edge 11 remain towards B, 30 * 0.75
    // = 22.5, and a quarter of edge 12 towards A, 34 * 0.25 = 8.5. Lying 5 off the line costs
    // nothing.
    EXPECT_THAT(describe(start->outEdges), ElementsAre("s>B #11 22.5/30", "s>A #12 8.5/10"));
    // B does not list the start's new edge as incoming; it shows only the covered one, switched
    // off.
    EXPECT_THAT(describe(graph.getVertexByID('B')->inEdges), ElementsAre("A>B #11 30/40 off"));
    EXPECT_EQ(describe(*graph.getEdgeMap().at(12)), "s>A #12 8.5/10");
    // Restores the whole stretch, so that the end is tried on its own.
    graph.removeCustomFromVertex(start.get());

    const auto end = custom(kEnd, Venue::at(1, 5));
    graph.addCustomToVertex(end, true);
    EXPECT_THAT(describe(end->inEdges), ElementsAre("A>e #11 7.5/10", "B>e #12 25.5/30"));
    // An end's edge is listed by the vertex it leaves, ahead of the edge it covers.
    EXPECT_THAT(describe(graph.getVertexByID('A')->outEdges), ElementsAre("A>e #11 7.5/10", "A>B #11 30/40 off"));
}

TEST(CustomVertex, CutsTheNewestEdgeBack) {
    VertexMap graph(
        Venue{}.floor("A   B").nodes(),
        {{11, 1, 'A', 'B', true, 40, 30}, {12, 1, 'B', 'A', true, 40, 34}, {13, 1, 'B', 'A', true, 40, 38}});
    const auto start = custom(kStart, Venue::at(1, 5));
    graph.addCustomFromVertex(start, true);
    // Edge 13 was added after 12, so it is the one cut: 38 * 0.25 = 9.5. Edge 12 stays enabled at
    // full length.
    EXPECT_THAT(describe(start->outEdges), ElementsAre("s>B #11 22.5/30", "s>A #13 9.5/10"));
    EXPECT_THAT(describe(graph.getVertexByID('A')->inEdges), ElementsAre("B>A #13 38/40 off", "B>A #12 34/40"));
    graph.removeCustomFromVertex(start.get());
    EXPECT_THAT(describe(graph.getVertexByID('A')->inEdges), ElementsAre("B>A #13 38/40", "B>A #12 34/40"));
}

TEST(CustomVertex, FindsTheEdgeBackAmongGivenVerticesThatListOnlyTheirWaysOut) {
    Vertex a('A', Venue::at(0), 1);
    Vertex b('B', Venue::at(4), 1);
    // The constructor takes weight before distance, unlike a path record.
    Edge there(11, &a, &b, 30, 40, Edge::Condition::Normal, Edge::PathType::Walk);
    Edge back(12, &b, &a, 34, 40, Edge::Condition::Normal, Edge::PathType::Walk);
    // Only the outgoing lists are filled. The way back to A has to be found in B's list, as A has
    // no incoming edges to look through.
    a.outEdges.insert(&there);
    b.outEdges.insert(&back);
    {
        // The inner scope ends the graph before the vertices and edges that it borrows.
        VertexMap graph({{'A', &a}, {'B', &b}});
        const auto start = custom(kStart, Venue::at(1, 5));
        graph.addCustomFromVertex(start, true);
        EXPECT_THAT(describe(start->outEdges), ElementsAre("s>B #11 22.5/30", "s>A #12 8.5/10"));
        graph.removeCustomFromVertex(start.get());
    }
    EXPECT_THAT(describe(a.outEdges), ElementsAre("A>B #11 30/40"));
    EXPECT_THAT(describe(b.outEdges), ElementsAre("B>A #12 34/40"));
}

TEST(CustomVertex, ReportsTheStretchItWouldJoin) {
    const VertexMap graph = unevenStretch();
    Vertex *a = nullptr, *b = nullptr;
    double ratioA = 0, ratioB = 0;
    int edgeA = 0, edgeB = 0;
    graph.findNearbyBetweenVertex(custom(kStart, Venue::at(1), 2).get(), &a, &ratioA, &b, &ratioB, &edgeA, &edgeB);
    EXPECT_EQ(a, nullptr);
    graph.findNearbyBetweenVertex(custom(kStart, Venue::at(1)).get(), &a, &ratioA, &b, &ratioB, &edgeA, &edgeB);
    // A ratio is the share of the stretch between the place and that vertex, and the id names the
    // edge that leads there: a quarter to A along 12, three quarters to B along 11.
    EXPECT_EQ(std::tuple(a->id, ratioA, edgeA, b->id, ratioB, edgeB), std::tuple('A', 0.25, 12, 'B', 0.75, 11));
}

TEST(CustomVertex, GetsTheEdgesThatItsPlaceAllows) {
    // A is at column 0, B at 4, C at 8, D at 12 and L at 16. The stretch from A to B is one-way,
    // and L is joined only to M on floor 2.
    const Venue venue = Venue{}.floor("A->-B   C---D   L").floor("M").lift('L', 'M');
    const struct {
        const char* where;
        Point position;
        int mapId;
        std::vector<std::string> edges;
    } cases[] = {
        {"inside a one-way stretch", Venue::at(1), 1, {"s>B #1 3/3"}},
        {"on its first vertex", Venue::at(0), 1, {"s>A #-999 0/0", "s>B #1 4/4"}},
        {"on a vertex of a two-way stretch", Venue::at(8), 1, {"s>D #2 4/4", "s>C #3 0/0"}},
        {"beside a lift's door", Venue::at(17, 1), 1, {"s>L #-999 0/0"}},
        {"on a floor that has only the lift", Venue::at(5, 5), 2, {"s>M #-999 0/0"}},
        {"on an unknown floor", Venue::at(1), 3, {}},
    };
    VertexMap graph(venue.nodes(), venue.paths());
    for (const auto& [where, position, mapId, edges] : cases) {
        const auto start = custom(kStart, position, mapId);
        // No start is removed between rounds, so each addition has to cope with the previous one,
        // which has the same id. An edge numbered -999 links the start to a vertex that no cut
        // edge leads to, such as A at the tail of its one-way stretch. On C, edge 3 is cut down to
        // nothing instead.
        graph.addCustomFromVertex(start, true);
        EXPECT_EQ(describe(start->outEdges), edges) << where;
    }

    const auto end = custom(kEnd, Venue::at(17, 1));
    graph.addCustomToVertex(end, true);
    // The link to an end carries -999 as well, although the end's own id is -1000.
    EXPECT_THAT(describe(end->inEdges), ElementsAre("L>e #-999 0/0"));
}

TEST(CustomVertex, StartAndEndInOneStretchAreJoinedWhereItsDirectionAllows) {
    const struct {
        const char* drawing;
        float startColumn;
        float endColumn;
        const char* shortcut;
    } cases[] = {
        {"A-------B", 2, 5, "s>e #1 3/3"}, {"A-------B", 6, 5, "s>e #2 1/1"}, {"A--->---B", 2, 5, "s>e #1 3/3"},
        {"A--->---B", 6, 5, "none"},       {"A---B---C", 2, 5, "none"},
    };
    for (const auto& [drawing, startColumn, endColumn, shortcut] : cases) {
        const Venue venue = Venue{}.floor(drawing);
        VertexMap graph(venue.nodes(), venue.paths());
        const auto start = custom(kStart, Venue::at(startColumn));
        const auto end = custom(kEnd, Venue::at(endColumn));
        // The end goes in first, so the start finds it already lying in the stretch.
        graph.addCustomToVertex(end, true);
        graph.addCustomFromVertex(start, true);
        // From column 2 to 5 is 3 along edge 1, and from 6 to 5 is 1 along edge 2, which a one-way
        // stretch lacks. In the last drawing B lies between the two, so no direct edge joins them.
        const Edge* edge = start->edgeTo(end.get());
        EXPECT_EQ(edge ? describe(*edge) : "none", shortcut) << drawing << " from " << startColumn;
    }
}

TEST(CustomVertex, RemovalInAnyOrderRestoresTheGraphExactly) {
    for (const bool startAddedFirst : {true, false}) {
        for (const bool startRemovedFirst : {true, false}) {
            VertexMap graph = unevenStretch();
            const std::string untouched = everything(graph);
            // The start lies right on A and the end three quarters along, so both cover the same
            // stretch.
            const auto start = custom(kStart, Venue::at(0));
            const auto end = custom(kEnd, Venue::at(3));

            // The last argument says whether the vertex is a start, here and in the removal.
            graph.addCustomVertex(startAddedFirst ? start : end, true, startAddedFirst);
            graph.addCustomVertex(startAddedFirst ? end : start, true, !startAddedFirst);
            graph.removeCustomVertex((startRemovedFirst ? start : end).get(), startRemovedFirst);
            EXPECT_FALSE(graph.getEdgeOfPath(0).isEnable()) << "the other one still covers it";
            graph.removeCustomVertex((startRemovedFirst ? end : start).get(), !startRemovedFirst);

            EXPECT_EQ(everything(graph), untouched);
            EXPECT_TRUE(start->outEdges.empty() && end->inEdges.empty());
        }
    }
}

TEST(CustomVertex, CanMoveOnToANewGraphAndOutliveBoth) {
    const Venue venue = Venue{}.floor("A---B");
    const auto start = custom(kStart, Venue::at(1));
    auto oldGraph = std::make_shared<VertexMap>(venue.nodes(), venue.paths());
    auto newGraph = std::make_shared<VertexMap>(venue.nodes(), venue.paths());
    oldGraph->addCustomFromVertex(start, true);
    newGraph->addCustomFromVertex(start, true);

    oldGraph.reset();
    // Losing the old graph must not take away the edges that the new one gave.
    EXPECT_THAT(describe(start->outEdges), ElementsAre("s>B #1 3/3", "s>A #2 1/1"));
    newGraph.reset();
    // With its last graph gone, the start lists no edges, so no pointer to a destroyed edge is
    // left in it.
    EXPECT_TRUE(start->outEdges.empty());
}

TEST(VertexMap, LivesAsLongAsARouteThatPointsIntoIt) {
    const Venue venue = Venue{}.floor("A---B---C");
    auto graph = std::make_shared<VertexMap>(venue.nodes(), venue.paths());
    // Watches the graph without keeping it alive.
    const std::weak_ptr<VertexMap> watch = graph;
    // The test keeps no pointer of its own to this start, so its life depends on the graph.
    graph->addCustomFromVertex(custom(kStart, Venue::at(1)), true);
    PathResult route = graph->searchPath(kStart, 'C', 1);

    graph->removeCustomFromVertex(route.startVertex);
    graph.reset();
    // The start has been removed and the test's own pointer to the graph dropped, yet the route
    // must still be readable. It is what keeps the graph alive until it is overwritten.
    EXPECT_EQ(letters(route), "*BC");
    route = PathResult::NONE;
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace LUM::test
