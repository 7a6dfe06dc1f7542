#pragma once

#include <cstddef>

namespace stage {

/// How often the costly steps of showing a text have run in this process.
struct TextCounters {
    std::size_t shapings = 0;
    std::size_t rasterisations = 0;
};

inline TextCounters& textCounters() {
    static TextCounters counters;
    return counters;
}

}  // namespace stage
