#pragma once

#include <cstddef>
#include <string>

#include "stage/gl/RenderCounters.h"

namespace LUM::drill {

/// What a process holds that a leak makes grow.
struct ProcessFigures {
    /// Reads them now, after handing the memory that is free back to the system. The GL names are counted in the
    /// current context, into which the renderer of these counters has made all its textures.
    static ProcessFigures measure(const stage::RenderCounters& counters);

    long residentKib = 0;
    int threads = 0;
    int openFiles = 0;
    std::size_t textures = 0;  ///< Of the stage.
    int glTextures = 0;
};

}  // namespace LUM::drill
