/*
 * Times the loading of a venue, route searches, the snapping of places to paths and the splicing
 * of a start vertex, at three venue sizes. The benchmarks load a GridVenue into the shared data
 * manager and work on its vertex map, so one load replaces the network of the last. targets()
 * compares loading and searching with yardsticks, and the other two with their own time in the
 * smallest venue. Peak memory is reported before the benchmarks.
 */
#include <cstdio>
#include <memory>
#include <random>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "data/DataManager.h"
#include "route/VertexMap.h"
#include "route/search/YenTopKShortestPathsAlg.h"
#include "support/GridVenue.h"
#include "support/Targets.h"
#include "support/Yardsticks.h"

namespace LUM::bench {
namespace {

constexpr int kSizes[] = {1'000, 10'000, 50'000};
// Negative, so that it differs from the ids of the grid's nodes, which count from 1.
constexpr int kStartId = -999;

const GridVenue& venueOf(const benchmark::State& state) {
    return GridVenue::ofAbout(state.range(0));
}

// The reference leads into the data manager's venue and must not be used after the next parse.
VertexMap& load(const GridVenue& venue) {
    DataManager::getInstance()->parseJson(venue.json());
    return *DataManager::getInstance()->vertexMap();
}

/// Scattered over all floors, so that the caches help no more than they would for a newcomer.
std::vector<Vertex> randomPlaces(const GridVenue& venue) {
    constexpr int kCount = 4096;
    std::mt19937 random(2);
    // The last node lies at side - 1, so some places fall just outside the grid.
    std::uniform_real_distribution<float> coordinate(0, GridVenue::coordinate(venue.side));
    std::vector<Vertex> places;
    places.reserve(kCount);
    for (int i = 0; i < kCount; ++i) {
        places.emplace_back(kStartId, Point{coordinate(random), coordinate(random)}, i % venue.floorCount + 1);
    }
    return places;
}

/// Each parse also frees the venue before it.
void parseJson(benchmark::State& state) {
    const std::string text = venueOf(state).json();
    // Parsed once before the loop, so that the first timed parse has a venue of the same size to
    // free, as the later ones do.
    DataManager::getInstance()->parseJson(text);
    for (auto _ : state) DataManager::getInstance()->parseJson(text);
}

void searchCornerToCorner(benchmark::State& state, int routeCount) {
    const VertexMap& vertexMap = load(venueOf(state));
    for (auto _ : state) {
        ::Graph graph(vertexMap.getPackedNetwork());
        // From the first node of the first floor to the last node of the top floor, so the route
        // has to take lifts. The graph is built anew in each pass, and that is part of the time.
        YenTopKShortestPathsAlg search(graph, graph.get_vertex(1), graph.get_vertex(venueOf(state).nodeCount()));
        for (int i = 0; i < routeCount; ++i) {
            if (!search.next()) return state.SkipWithError("no route");
        }
    }
}

void firstRoute(benchmark::State& state) {
    searchCornerToCorner(state, 1);
}

void threeRoutes(benchmark::State& state) {
    searchCornerToCorner(state, 3);
}

void snap(benchmark::State& state) {
    const VertexMap& vertexMap = load(venueOf(state));
    const std::vector<Vertex> places = randomPlaces(venueOf(state));
    std::size_t turn = 0;
    for (auto _ : state) {
        const Vertex& place = places[turn++ % places.size()];
        benchmark::DoNotOptimize(vertexMap.nearestPolylineLocationToCoordinate(place.position(), place.mapId));
    }
}

void spliceAndRemove(benchmark::State& state) {
    VertexMap& vertexMap = load(venueOf(state));
    const std::vector<Vertex> places = randomPlaces(venueOf(state));
    std::size_t turn = 0;
    for (auto _ : state) {
        const auto vertex = std::make_shared<Vertex>(places[turn++ % places.size()]);
        vertexMap.addCustomFromVertex(vertex, true);
        // Takes the same vertex out again by its address, so that the network does not grow from
        // pass to pass.
        vertexMap.removeCustomFromVertex(vertex.get());
    }
}

void everySize(benchmark::internal::Benchmark* benchmark) {
    for (const int size : kSizes) benchmark->Arg(size);
    benchmark->Unit(benchmark::kMicrosecond);
}

BENCHMARK(bareParse)->Apply(everySize);
BENCHMARK(parseJson)->Apply(everySize);
BENCHMARK(boostDijkstra)->Apply(everySize);
BENCHMARK(firstRoute)->Apply(everySize);
BENCHMARK(threeRoutes)->Apply(everySize);
BENCHMARK(snap)->Apply(everySize);
BENCHMARK(spliceAndRemove)->Apply(everySize);

std::vector<Target> targets() {
    std::vector<Target> list;
    for (const int size : kSizes) {
        const std::string suffix = "/" + std::to_string(size);
        // Only the largest size gets a limit: 3 for parseJson/50000, but 0 for parseJson/10000.
        const auto limit = [size](double ratio) { return size == 50'000 ? ratio : 0; };
        list.push_back({"parseJson" + suffix, "bareParse" + suffix, limit(3)});
        list.push_back({"firstRoute" + suffix, "boostDijkstra" + suffix, limit(2)});
        list.push_back({"threeRoutes" + suffix, "boostDijkstra" + suffix, limit(20)});
        // At 1,000 nodes the two below would be compared with themselves.
        if (size == 1'000) continue;
        list.push_back({"snap" + suffix, "snap/1000", limit(3)});
        list.push_back({"spliceAndRemove" + suffix, "spliceAndRemove/1000", limit(3)});
    }
    return list;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return usage.ru_maxrss / 1024.0;
}

/// Must come first: the peak of a process only rises.
void reportPeakMemory() {
    const std::string text = GridVenue::ofAbout(50'000).json();
    DataManager::getInstance()->parseJson(text);
    // The text is still in memory here, so it is part of the peak.
    std::printf("Peak memory of the process after loading 50,000 nodes: %.0f MB, with the %.0f MB text\n",
                peakMegabytes(), text.size() / 1024.0 / 1024.0);
}

}  // namespace
}  // namespace LUM::bench

int main(int argc, char** argv) {
    LUM::bench::reportPeakMemory();
    return LUM::bench::runAgainstTargets(argc, argv, LUM::bench::targets());
}
