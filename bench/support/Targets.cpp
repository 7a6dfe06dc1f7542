/*
 * Runs the registered benchmarks and holds their medians against the targets. While the library
 * runs, the reporter stores each median under its benchmark's name; the targets are looked up only
 * afterwards, so a yardstick may run later than the benchmark it measures. A missed target shows
 * in the printed table, not in the return value.
 */
#include "support/Targets.h"

#include <cstdio>
#include <limits>
#include <map>

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace LUM::bench {
namespace {

class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Single repetitions and the other aggregates are dropped. Errors are still shown, but
            // leave no figure behind.
            if (run.aggregate_name != "median" && !run.error_occurred) continue;
            ConsoleReporter::ReportRuns({run});
            if (run.error_occurred) continue;
            // The adjusted time is in the run's own unit: 2500 us / 1e6 is 0.0025 s, stored as 2.5
            // ms.
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            milliseconds[run.run_name.str()] = seconds * 1000;
        }
    }

    std::map<std::string, double> milliseconds;
};

/// Otherwise it is luck which of two benchmarks gets its memory from the heap and which pays the kernel for new pages.
void keepFreedMemory() {
    // Without mmap, large blocks come from the heap too, and the high trim threshold keeps its
    // freed top from going back to the kernel.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
}

void print(const Target& target, const std::map<std::string, double>& milliseconds) {
    const bool isRatio = !target.yardstick.empty();
    // A filter on the command line can leave out either benchmark. Such a target prints nothing,
    // and `at` below cannot throw.
    if (!milliseconds.count(target.benchmark) || (isRatio && !milliseconds.count(target.yardstick))) return;

    const double figure = milliseconds.at(target.benchmark) / (isRatio ? milliseconds.at(target.yardstick) : 1);
    const std::string unit = isRatio ? "x " + target.yardstick : "ms";
    std::printf("%-32s %8.2f %-28s", target.benchmark.c_str(), figure, unit.c_str());
    if (target.limit > 0) std::printf("at most %g: %s", target.limit, figure <= target.limit ? "met" : "MISSED");
    std::printf("\n");
}

}  // namespace

int runAgainstTargets(int argc, char** argv, const std::vector<Target>& targets) {
    std::string defaults[] = {"--benchmark_repetitions=7", "--benchmark_min_time=0.1",
                              "--benchmark_enable_random_interleaving=true"};
    std::vector<char*> arguments{argv[0]};
    // The pointers lead into `defaults`, which lives until the function returns. The caller's own
    // options follow, so they override these.
    for (std::string& option : defaults) arguments.push_back(option.data());
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());

    keepFreedMemory();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    for (const Target& target : targets) print(target, reporter.milliseconds);
    return 0;
}

}  // namespace LUM::bench
