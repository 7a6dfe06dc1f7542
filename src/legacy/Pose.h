#pragma once

#include "stage/scene/Node.h"

namespace LUM::legacy {

/// How the floor is drawn in this frame, for the things on it that are not to grow and turn with it.
struct Pose {
    static constexpr float kLowestDetailScale = 1.25F;

    float scale = 1;
    float rotation = 0;  ///< Degrees, clockwise.

    /// Whether names and facilities are shown.
    bool showsDetail() const { return scale >= kLowestDetailScale; }

    void keepUpright(stage::Node& node) const { node.setRotation(-rotation); }
    void keepSizeAndUpright(stage::Node& node) const {
        node.setScale(1 / scale);
        keepUpright(node);
    }
};

}  // namespace LUM::legacy
