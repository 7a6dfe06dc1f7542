#pragma once

#include "stage/draw/Sprite.h"

namespace LUM {

/// Shows nothing, and tells whether its place is on the screen.
class DetectorNode : public stage::Sprite {
public:
    static RefPtr<DetectorNode> create() { return stage::create<DetectorNode>(); }

    /// As of the last time that it was drawn; true before that.
    bool isInsideBounds() const { return isInView(); }
};

}  // namespace LUM
