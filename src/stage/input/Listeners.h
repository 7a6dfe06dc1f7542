#pragma once

#include <functional>

#include "stage/input/Touch.h"

namespace stage {

/// Hears one finger at a time, and only the rest of a touch whose beginning it took by returning true.
struct TouchListener {
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    bool swallows = false;  ///< A touch that it takes reaches nobody behind it.
    /// It is also offered the touches that a descendant of its node swallowed, and may then call `Node::takeOverTouch`.
    bool overhearsDescendants = false;
};

class TouchEvent {
public:
    /// Keeps this event from the listeners behind.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

/// Hears all the fingers of an event that nobody swallowed; never none. It follows the fingers that it heard go down,
/// and hears each of them end or be cancelled. `InputDispatcher::findTouch` tells where the fingers outside an event
/// are.
struct MultiTouchListener {
    using Handler = std::function<void(const Touches&, TouchEvent&)>;

    Handler began;
    Handler moved;
    Handler ended;
    Handler cancelled;
};

/// In g.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
};

using AccelerationListener = std::function<void(const Acceleration&)>;

}  // namespace stage
