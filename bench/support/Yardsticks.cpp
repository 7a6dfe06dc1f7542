/*
 * Times two baselines on the shared grid venue: parsing its text and searching its paths. Each
 * prepares its input before the timing loop, so that only the parse or the search counts.
 */
#include "support/Yardsticks.h"

#include <utility>
#include <vector>

#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <rapidjson/document.h>

#include "support/GridVenue.h"

namespace LUM::bench {

void bareParse(benchmark::State& state) {
    const std::string text = GridVenue::ofAbout(state.range(0)).json();
    for (auto _ : state) {
        // A fresh document for each pass, so the time includes allocating and freeing its values.
        // `Parse` leaves the text unchanged, so one copy serves all passes.
        rapidjson::Document document;
        document.Parse(text.c_str());
        benchmark::DoNotOptimize(document.IsObject());
    }
}

void boostDijkstra(benchmark::State& state) {
    struct Cost {
        double seconds;
    };
    using Csr = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, Cost, boost::no_property,
                                                   unsigned, unsigned>;

    const GridVenue& venue = GridVenue::ofAbout(state.range(0));
    std::vector<std::pair<unsigned, unsigned>> ends;
    std::vector<Cost> costs;
    for (const GridVenue::Path& path : venue.paths) {
        // Node ids start at 1 and vertices at 0: a path from 1 to 2 becomes the edge from 0 to 1.
        // `costs` must keep the order of `ends`, since the graph pairs them by position.
        ends.emplace_back(path.from - 1, path.to - 1);
        costs.push_back({path.seconds});
    }
    const Csr graph(boost::edges_are_unsorted_multi_pass, ends.begin(), ends.end(), costs.begin(), venue.nodeCount());

    // Reused by all passes, as the search resets both maps before it starts.
    std::vector<double> distances(venue.nodeCount());
    std::vector<unsigned> predecessors(venue.nodeCount());
    const auto index = boost::get(boost::vertex_index, graph);
    for (auto _ : state) {
        // No visitor ends the search early, so it settles every vertex that can be reached from
        // vertex 0.
        boost::dijkstra_shortest_paths(
            graph, 0,
            boost::weight_map(boost::get(&Cost::seconds, graph))
                .distance_map(boost::make_iterator_property_map(distances.begin(), index))
                .predecessor_map(boost::make_iterator_property_map(predecessors.begin(), index)));
        benchmark::DoNotOptimize(distances.back());
    }
}

}  // namespace LUM::bench
