#pragma once

#include <cstddef>
#include <vector>

#include "stage/time/Task.h"

namespace stage {

/// Tasks in the order in which they were added; it does not own them. Adding and removing take constant time and are
/// safe while the queue runs.
class TaskQueue {
public:
    void add(Task& task);
    /// Does nothing when the task is not in the queue.
    void remove(Task& task);

    /// Settles who takes part in the next `run`. Tasks that are added later wait for the round after it.
    void beginRound();
    void run(float seconds);

private:
    std::vector<Task*> slots_;  ///< Null where a task was removed.
    std::size_t roundSize_ = 0;
};

}  // namespace stage
