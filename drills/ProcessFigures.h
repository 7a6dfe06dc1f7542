#pragma once

#include <cstddef>
#include <string>

#include "stage/gl/RenderCounters.h"

namespace LUM::drill {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QELMAP_KEEPS_FREED_MEMORY 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QELMAP_KEEPS_FREED_MEMORY 1
#endif

/// What a process holds that a leak makes grow.
struct ProcessFigures {
#ifdef QELMAP_KEEPS_FREED_MEMORY
    /// The address sanitizer holds freed memory back for a while, so resident memory says nothing of what the
    /// program keeps.
    static constexpr bool kIsMemoryMeaningful = false;
#else
    static constexpr bool kIsMemoryMeaningful = true;
#endif

    /// Reads them now, after handing the memory that is free back to the system. The GL names are counted in the
    /// current context, into which the renderer of these counters has made all its textures.
    static ProcessFigures measure(const stage::RenderCounters& counters);
    /// The most resident memory since the process began, or since `resetPeak`.
    static long peakResidentKib();
    /// From now on, the peak counts from the memory resident now.
    static void resetPeak();

    long residentKib = 0;
    int threads = 0;
    int openFiles = 0;
    std::size_t textures = 0;  ///< Of the stage.
    int glTextures = 0;
};

}  // namespace LUM::drill
