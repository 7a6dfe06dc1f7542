#pragma once

#include <cstddef>

namespace stage {

/// Running totals of what was sent to GL.
struct RenderCounters {
    std::size_t drawCalls = 0;
    std::size_t textureUploads = 0;
    std::size_t meshUploads = 0;
};

}  // namespace stage
