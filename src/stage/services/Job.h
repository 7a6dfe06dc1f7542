#pragma once

#include <chrono>
#include <memory>

namespace stage {

/// Work that runs on another thread and reports back on the rendering thread. Dropping or replacing the handle cancels
/// it, and its completion is then never called. A completion may drop its own handle.
class [[nodiscard]] Job {
public:
    struct State;

    Job() = default;
    explicit Job(std::shared_ptr<State> state);
    Job(Job&& other) noexcept;
    Job& operator=(Job&& other) noexcept;
    ~Job();

    /// True until the completion begins or the job is cancelled.
    bool isPending() const;
    void cancel();

private:
    std::shared_ptr<State> state_;
};

/// Calls the completions of the jobs that have finished, in that order. It never waits.
void deliverFinishedJobs();

/// Whether any job is pending.
bool hasPendingJobs();

/// Blocks until a job is ready to be delivered or none is pending; false if the time runs out first. It is for programs
/// that step through frames themselves: a frame never calls it.
bool waitForFinishedJob(std::chrono::milliseconds timeout);

}  // namespace stage
