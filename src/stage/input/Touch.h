#pragma once

#include <vector>

#include <glm/geometric.hpp>

#include "stage/Geometry.h"

namespace stage {

/// One finger at one moment, in window points. A value: a finger is known by its id.
struct Touch {
    int id = 0;
    Vec2 start{0};
    Vec2 previous{0};
    Vec2 location{0};

    /// How far the finger is from where it went down.
    float travel() const { return glm::distance(start, location); }
};

using Touches = std::vector<Touch>;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// What the host says of one finger.
struct TouchSample {
    int id = 0;
    Vec2 position{0};
};

}  // namespace stage
