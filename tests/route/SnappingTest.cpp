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
            if (distance < best.distance) best = {edge, at, distance};
        }
    }
    return best;
}

using Ends = std::pair<Vertex*, Vertex*>;

void expectSameAsScan(const VertexMap& graph, const Vertex& place) {
    const Point p = place.position();
    const auto isHere = [&](const Vertex* vertex) { return vertex->mapId == place.mapId; };

    const NearestEdge walkable = scan(graph, p, [&](Vertex* from, Vertex* to, Edge::PathType type) {
        return isHere(from) && isHere(to) && !isLift(type) ? Ends(from, to) : Ends();
    });
    double distance = 0;
    EXPECT_EQ(xy(graph.nearestPolylineLocationToCoordinate(p, place.mapId, &distance)), xy(walkable.point));
    EXPECT_EQ(distance, walkable.edge ? walkable.distance : VertexMap::kNoDistance);

    const auto endsHere = [&](Vertex* from, Vertex* to, Edge::PathType) {
        return isHere(from) || isHere(to) ? Ends(isHere(from) ? from : to, isHere(to) ? to : from) : Ends();
    };
    const Edge* stretch = scan(graph, p, endsHere).edge;
    const Ends ends = stretch ? endsHere(stretch->getFromVertex(), stretch->getToVertex(), {}) : Ends();
    Vertex* a = nullptr;
    int edgeId = 0;
    graph.findNearbyBetweenVertex(&place, &a, nullptr, nullptr, nullptr, nullptr, &edgeId);
    EXPECT_EQ(a, ends.first);
    EXPECT_EQ(edgeId, ends.first == ends.second ? 0 : stretch->getId());

    const Edge* anywhere = scan(graph, p, [](Vertex* from, Vertex* to, Edge::PathType) { return Ends(from, to); }).edge;
    Ends found;
    graph.findCloestPolylineLocationToCoordinate(p, &found.first, &found.second);
    EXPECT_EQ(found, Ends(anywhere->getFromVertex(), anywhere->getToVertex()));
}

TEST(Snapping, AgreesWithAPlainScanOnRandomGraphsAndOverTheirVertices) {
    for (int seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto below = [&](int count) { return static_cast<int>(random() % count); };
        // A coarse lattice makes ties; a fine one far from the origin makes rounding errors.
        const auto coordinate = [&] { return seed % 2 ? below(12) * 10.0F : 1e5F + below(100'000) / 77.0F; };

        const int nodeCount = 2 + seed * 4;
        std::vector<Data::Node> nodes;
        std::vector<Data::Path> paths;
        for (int id = 0; id < nodeCount; ++id) nodes.push_back({id, 1 + below(2), {}, coordinate(), coordinate()});
        for (int id = 1; id <= nodeCount * 3; ++id) {
            paths.push_back({id, 1 + below(7), below(nodeCount), below(nodeCount), true, 1, 1.0 + below(2)});
        }
        const VertexMap graph(nodes, paths);
        const VertexMap overTheVertices(graph.getVertices());
        for (int i = 0; i < 50; ++i) {
            const float stray = i % 10 == 0 ? 5000 : 0;
            const Vertex place(-999, {coordinate() - stray, coordinate()}, 1 + below(3));
            expectSameAsScan(graph, place);
            expectSameAsScan(overTheVertices, place);
        }
    }
}

TEST(Snapping, EdgesOfCustomVerticesAttractNothing) {
    const Venue venue = Venue{}.floor("A-------B");
    VertexMap graph(venue.nodes(), venue.paths());
    const auto end = std::make_shared<Vertex>(-1000, Venue::at(4, 8), 1);
    const auto start = std::make_shared<Vertex>(-999, Venue::at(2, 4), 1);  // On the line from A to the end.
    graph.addCustomToVertex(end, true);
    graph.addCustomFromVertex(start, true);

    EXPECT_EQ(xy(graph.nearestPolylineLocationToCoordinate(start->position(), 1)), xy(Venue::at(2, 0)));
    EXPECT_EQ(start->edgeTo(graph.getVertexByID('B'))->getDistance(), 6);
}

TEST(Snapping, VerticesWithoutAPlaceAttractNothing) {
    // Node 2 has no record, and node 3 lies at infinity.
    const VertexMap graph({{1, 0, {}, 50, 50}, {3, 0, {}, INFINITY, 0}}, {{1, 1, 1, 2}, {2, 1, 2, 2}, {3, 1, 1, 3}});
    EXPECT_EQ(graph.getVertexByID(2)->mapId, kNoFloor);
    for (const int mapId : {0, kNoFloor}) {
        double distance = 0;
        EXPECT_EQ(xy(graph.nearestPolylineLocationToCoordinate({9, 9}, mapId, &distance)), xy({0, 0}));
        EXPECT_EQ(distance, VertexMap::kNoDistance);
    }
}

}  // namespace
}  // namespace LUM::test
