#pragma once

#include <memory>

#include "stage/input/Listeners.h"

namespace stage {

/// What one node listens with. Whoever calls a listener shares it for that long, so that it may replace itself.
struct NodeListeners {
    std::shared_ptr<const TouchListener> touch;
    std::shared_ptr<const MultiTouchListener> multiTouch;
    std::shared_ptr<const AccelerationListener> acceleration;
};

}  // namespace stage
