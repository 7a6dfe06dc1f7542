#pragma once

#include <string>
#include <vector>

namespace LUM::bench {

/// How long a benchmark may take: `limit` times another of the same run or, without a yardstick, `limit` milliseconds.
struct Target {
    std::string benchmark;
    std::string yardstick;
    double limit = 0;  ///< 0 only reports.
};

/// The body of a benchmark program's `main`. Runs every benchmark a few times, interleaved so that a busy moment of
/// the machine hits all alike, and prints the medians against the targets.
int runAgainstTargets(int argc, char** argv, const std::vector<Target>& targets);

}  // namespace LUM::bench
