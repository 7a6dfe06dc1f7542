#pragma once

#include <functional>
#include <memory>

#include "stage/services/Job.h"
#include "stage/services/Workers.h"

namespace stage {

/// What a job's handle shares with its worker.
struct Job::State {
    /// Counts as pending from now on.
    static std::shared_ptr<State> begin(std::function<void()> completion);

    /// Called by the worker: puts the job in line for delivery.
    static void finish(std::shared_ptr<State> job);

    /// Ends the job's time as pending. Empty if that has ended already.
    std::function<void()> takeCompletion();

    Cancellation cancellation;

    /// Set while the job is pending. The rendering thread empties it before letting go of the state, so a worker that
    /// holds the last reference destroys nothing of the caller's.
    std::function<void()> completion;
};

}  // namespace stage
