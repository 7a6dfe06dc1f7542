/*
 * Checks a graph's nearest-edge queries against a plain walk over its edges. The walk works out
 * the expected answer, and results are compared with exact equality, so ties and rounding have to
 * agree too. One shared check takes a graph and a place and compares three queries, which differ
 * in the edges they admit; the random and degenerate tests feed it many graphs and places. The
 * last two tests cover edges that must not attract a place: those of custom vertices and those
 * with an end that lies nowhere.
 */
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "route/GeoCoordinate.h"
#include "route/VertexMap.h"
#include "support/Venue.h"

namespace LUM::test {
namespace {

std::pair<float, float> xy(Point p) {
    return {p.x, p.y};
}

/// Looks at every edge in the order that decides ties. `endsOf` gives an edge's segment, or nulls to pass it over.
template <typename EndsOf>
NearestEdge scan(const VertexMap& graph, Point p, EndsOf endsOf) {
    NearestEdge best;
    for (const auto& [id, vertex] : graph.getVertices()) {
        for (Edge* edge : vertex->outEdges) {
            const auto [a, b] = endsOf(edge->getFromVertex(), edge->getToVertex(), edge->getPathType());
            if (!a) continue;
            float distance = 0;
            const Point at =
                GeoCoordinate::nearestPointToPointOnLineSegment(p, a->position(), b->position(), &distance);
            // The strict comparison keeps the first of equally near edges, so the order of the
            // vertices and of their edge lists decides ties. A NaN distance cannot win, since it
            // compares false.
            if (distance < best.distance) best = {edge, {}, a->position(), b->position(), at, distance};
        }
    }
    return best;
}

using Ends = std::pair<Vertex*, Vertex*>;

void expectSameAsScan(const VertexMap& graph, const Vertex& place) {
    const Point p = place.position();
    const auto isHere = [&](const Vertex* vertex) { return vertex->mapId == place.mapId; };

    // The polyline query admits an edge only if both ends lie on the place's floor and it is no
    // lift.
    const NearestEdge walkable = scan(graph, p, [&](Vertex* from, Vertex* to, Edge::PathType type) {
        return isHere(from) && isHere(to) && !isLift(type) ? Ends(from, to) : Ends();
    });
    double distance = 0;
    EXPECT_EQ(xy(graph.nearestPolylineLocationToCoordinate(p, place.mapId, &distance)), xy(walkable.point));
    EXPECT_EQ(distance, walkable.edge ? walkable.distance : VertexMap::kNoDistance);

    // An edge that leaves the floor counts by its end on this floor alone. That end stands in for
    // both, so the segment shrinks to a point: a lift from L here to M elsewhere gives (L, L).
    const auto endsHere = [&](Vertex* from, Vertex* to, Edge::PathType) {
        return isHere(from) || isHere(to) ? Ends(isHere(from) ? from : to, isHere(to) ? to : from) : Ends();
    };
    const Edge* stretch = scan(graph, p, endsHere).edge;
    const Ends ends = stretch ? endsHere(stretch->getFromVertex(), stretch->getToVertex(), {}) : Ends();
    Vertex* a = nullptr;
    int edgeId = 0;
    graph.findNearbyBetweenVertex(&place, &a, nullptr, nullptr, nullptr, nullptr, &edgeId);
    EXPECT_EQ(a, ends.first);
    // Equal ends mean a lone vertex, a loop or no edge at all; there is no stretch to name then,
    // and the id is 0. Paths are therefore numbered from 1 in these tests. The comparison also
    // keeps a null stretch from being dereferenced.
    EXPECT_EQ(edgeId, ends.first == ends.second ? 0 : stretch->getId());

    // This query ignores floors, so lifts and edges between floors count with their real ends.
    const Edge* anywhere = scan(graph, p, [](Vertex* from, Vertex* to, Edge::PathType) { return Ends(from, to); }).edge;
    Ends found;
    graph.findCloestPolylineLocationToCoordinate(p, &found.first, &found.second);
    EXPECT_EQ(found, anywhere ? Ends(anywhere->getFromVertex(), anywhere->getToVertex()) : Ends());
}

TEST(Snapping, AgreesWithAPlainScanOnRandomGraphsAndOverTheirVertices) {
    for (int seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto below = [&](int count) { return static_cast<int>(random() % count); };
        // A coarse lattice makes ties; a fine one far from the origin makes rounding errors.
        const auto coordinate = [&] { return seed % 2 ? below(12) * 10.0F : 1e5F + below(100'000) / 77.0F; };

        // From 2 nodes up to 158, with three paths per node. Path ends are drawn freely, so loops
        // and parallel paths can occur.
        const int nodeCount = 2 + seed * 4;
        std::vector<Data::Node> nodes;
        std::vector<Data::Path> paths;
        for (int id = 0; id < nodeCount; ++id) nodes.push_back({id, 1 + below(2), {}, coordinate(), coordinate()});
        for (int id = 1; id <= nodeCount * 3; ++id) {
            // A weight of 1 or 2 lets some parallel paths be equivalent and others not.
            paths.push_back({id, 1 + below(7), below(nodeCount), below(nodeCount), true, 1, 1.0 + below(2)});
        }
        const VertexMap graph(nodes, paths);
        // Built over the first graph's vertices, so it has to find edges that it did not make
        // itself.
        const VertexMap overTheVertices(graph.getVertices());
        for (int i = 0; i < 50; ++i) {
            // One place in ten is moved 5000 to the left, well outside the area that the nodes
            // cover.
            const float stray = i % 10 == 0 ? 5000 : 0;
            // Nodes lie on floors 1 and 2, so a place on floor 3 checks the empty answer.
            const Vertex place(-999, {coordinate() - stray, coordinate()}, 1 + below(3));
            expectSameAsScan(graph, place);
            expectSameAsScan(overTheVertices, place);
        }
    }
}

/// Nodes on floor 1 at the given places, joined by paths from each to the next in the pairs.
VertexMap networkOf(const std::vector<Point>& places, const std::vector<std::pair<int, int>>& joins) {
    std::vector<Data::Node> nodes;
    // The index becomes the node's id, which is how the joins refer to the places.
    for (std::size_t i = 0; i < places.size(); ++i) nodes.push_back({int(i), 1, {}, places[i].x, places[i].y});
    std::vector<Data::Path> paths;
    for (const auto& [from, to] : joins) paths.push_back({int(paths.size()) + 1, 1, from, to, false, 1, 1});
    return VertexMap(nodes, paths);
}

// A count of 4 gives (0, 1), (1, 2) and (2, 3).
std::vector<std::pair<int, int>> chain(int count) {
    std::vector<std::pair<int, int>> joins;
    for (int i = 1; i < count; ++i) joins.emplace_back(i - 1, i);
    return joins;
}

TEST(Snapping, AgreesWithAPlainScanOnDegenerateNetworks) {
    std::vector<Point> onePoint(6, {7, 7});
    std::vector<Point> line;
    for (int i = 0; i < 30; ++i) line.push_back({i * 3.0F, 5});
    // Many short segments in a corner, and long ones across, which lie in many cells each.
    std::vector<Point> corridors = {{0, 0}, {1e4F, 0}, {0, 1e4F}, {1e4F, 1e4F}};
    for (int i = 0; i < 60; ++i) corridors.push_back({float(i % 8), float(i / 8)});
    std::vector<std::pair<int, int>> corridorJoins = {{0, 3}, {1, 2}, {0, 1}};
    // Nodes 0 to 3 are the far corners, so the short segments run from node 4 to node 63.
    for (int i = 5; i < 64; ++i) corridorJoins.emplace_back(i - 1, i);
    // Lattice points joined to their right and lower neighbours, both ways, so that cell middles tie four ways.
    std::vector<Point> lattice;
    std::vector<std::pair<int, int>> latticeJoins;
    for (int i = 0; i < 25; ++i) {
        // Five to a row, 10 apart: i = 7 lies at (20, 10) and is joined to 8 and 12.
        lattice.push_back({i % 5 * 10.0F, i / 5 * 10.0F});
        for (const int next : {i % 5 < 4 ? i + 1 : -1, i < 20 ? i + 5 : -1}) {
            if (next < 0) continue;
            latticeJoins.emplace_back(i, next);
            latticeJoins.emplace_back(next, i);
        }
    }
    const struct {
        const char* name;
        std::vector<Point> places;
        std::vector<std::pair<int, int>> joins;
    } cases[] = {
        {"no paths", {{1, 1}, {2, 2}}, {}},
        {"one segment", {{0, 0}, {10, 0}}, {{0, 1}}},
        {"zero length", {{5, 5}, {5, 5}, {9, 5}}, {{0, 1}, {1, 2}, {1, 0}}},
        {"all on one point", onePoint, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}, {3, 1}}},
        {"a line", line, chain(30)},
        {"corridors", corridors, corridorJoins},
        {"ties", lattice, latticeJoins},
    };
    // The largest offsets go beyond the range where a float holds every whole number. Near 2e7
    // neighbouring values are 2 apart and near 5e7 they are 4 apart, so small differences between
    // segments get rounded away.
    const Point offsets[] = {{0, 0},       {5, 5},     {-1e4F, 0},    {0, 1e4F}, {3e3F, -3e3F},
                             {1e6F, 1e6F}, {-1e6F, 3}, {2e7F, -2e7F}, {0, 5e7F}};
    for (const auto& [name, places, joins] : cases) {
        SCOPED_TRACE(name);
        const VertexMap graph = networkOf(places, joins);
        std::vector<Point> queries;
        for (const Point place : places) queries.push_back(place);
        for (const Point offset : offsets) queries.push_back({places[0].x + offset.x, places[0].y + offset.y});
        // Cell middles of the lattice, tried on each network. On the lattice itself, (5, 5) is 5
        // away from four segments.
        for (int i = 0; i < 16; ++i) queries.push_back({lattice[i].x + 5, lattice[i].y + 5});
        for (const Point p : queries) {
            for (const int mapId : {1, 2}) {
                SCOPED_TRACE(testing::Message() << p.x << ", " << p.y << " on " << mapId);
                expectSameAsScan(graph, Vertex(-999, p, mapId));
            }
        }
    }
}

TEST(Snapping, EdgesOfCustomVerticesAttractNothing) {
    const Venue venue = Venue{}.floor("A-------B");
    VertexMap graph(venue.nodes(), venue.paths());
    const auto end = std::make_shared<Vertex>(-1000, Venue::at(4, 8), 1);
    const auto start = std::make_shared<Vertex>(-999, Venue::at(2, 4), 1);  // On the line from A to the end.
    // The end goes in first, so that its edge from A already passes through the start's position.
    graph.addCustomToVertex(end, true);
    graph.addCustomFromVertex(start, true);

    // The snap lands on the drawn stretch, not on the custom edge that runs right through the
    // position.
    EXPECT_EQ(xy(graph.nearestPolylineLocationToCoordinate(start->position(), 1)), xy(Venue::at(2, 0)));
    // The start joins the stretch at column 2 and B is at column 8, which leaves 6.
    EXPECT_EQ(start->edgeTo(graph.getVertexByID('B'))->getDistance(), 6);
}

TEST(Snapping, VerticesWithoutAPlaceAttractNothing) {
    // Node 2 has no record, and node 3 lies at infinity.
    const VertexMap graph({{1, 0, {}, 50, 50}, {3, 0, {}, INFINITY, 0}}, {{1, 1, 1, 2}, {2, 1, 2, 2}, {3, 1, 1, 3}});
    EXPECT_EQ(graph.getVertexByID(2)->mapId, kNoFloor);
    // Path 2 joins node 2 to itself, so both its ends match kNoFloor. Path 3 has both ends on
    // floor 0, but one at infinity. Neither may be chosen.
    for (const int mapId : {0, kNoFloor}) {
        double distance = 0;
        EXPECT_EQ(xy(graph.nearestPolylineLocationToCoordinate({9, 9}, mapId, &distance)), xy({0, 0}));
        EXPECT_EQ(distance, VertexMap::kNoDistance);
    }
}

}  // namespace
}  // namespace LUM::test
