#pragma once

#include "stage/time/TaskQueue.h"

namespace stage {

/// The tasks of the running scene. Nodes that have none cost nothing.
struct Scheduler {
    TaskQueue actions;
    TaskQueue timers;

    /// What a callback starts is not given time that passed before it began.
    void advance(float seconds) {
        actions.beginRound();
        timers.beginRound();
        actions.run(seconds);
        timers.run(seconds);
    }
};

}  // namespace stage
