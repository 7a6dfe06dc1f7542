#pragma once

#include <cstddef>
#include <optional>

#include "stage/Create.h"

namespace stage {

class Node;

/// A running action or a timer: something of a node's that is given each frame's time.
class Task : public Ref {
public:
    explicit Task(Node& node) : node_(node) {}

    /// The task and its node stay alive meanwhile.
    virtual void advance(float seconds) = 0;

private:
    friend class TaskQueue;

    Node& node_;
    std::optional<std::size_t> slot_;  ///< Its place in the queue, while it is in one.
};

}  // namespace stage
