#pragma once

#include <benchmark/benchmark.h>

// What the library is measured against. The benchmark's argument is a size for `GridVenue::ofAbout`.

namespace LUM::bench {

/// RapidJSON's default parse of the venue document, and nothing else.
void bareParse(benchmark::State& state);

/// One run of Boost Graph's Dijkstra from the first corner, on a compressed sparse row graph built beforehand.
void boostDijkstra(benchmark::State& state);

}  // namespace LUM::bench
