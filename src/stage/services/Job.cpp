/*
 * Carries finished jobs from the workers back to the rendering thread. A job counts as pending
 * from begin; finish queues its state and wakes a waiter, and deliverFinishedJobs takes the states
 * off in order and runs their completions. A completion leaves its state once, by delivery or by
 * cancelling, and the pending count drops at that moment. A cancelled job may therefore still pass
 * through the queue, with nothing left to call.
 */
#include "stage/services/Job.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

#include "base/Containers.h"
#include "base/Immortal.h"
#include "stage/services/JobState.h"

namespace stage {
namespace {

struct Inbox {
    /// The rendering thread's own: not under the mutex.
    int pendingJobs = 0;

    std::mutex mutex;
    std::deque<std::shared_ptr<Job::State>> finished;
    std::condition_variable jobFinished;
};

Inbox& inbox() {
    static LUM::Immortal<Inbox> instance;
    return *instance;
}

std::size_t countFinished() {
    const std::lock_guard lock(inbox().mutex);
    return inbox().finished.size();
}

// Hands the completion back instead of calling it, so that it runs without the mutex and workers
// can finish jobs meanwhile. Gives an empty function for a cancelled job or an empty queue.
std::function<void()> takeNextCompletion() {
    const std::lock_guard lock(inbox().mutex);
    if (inbox().finished.empty()) return nullptr;
    auto completion = inbox().finished.front()->takeCompletion();
    inbox().finished.pop_front();
    return completion;
}

}  // namespace

std::shared_ptr<Job::State> Job::State::begin(std::function<void()> completion) {
    auto job = std::make_shared<State>();
    job->completion = std::move(completion);
    ++inbox().pendingJobs;
    return job;
}

void Job::State::finish(std::shared_ptr<State> job) {
    const std::lock_guard lock(inbox().mutex);
    inbox().finished.push_back(std::move(job));
    inbox().jobFinished.notify_all();
}

std::function<void()> Job::State::takeCompletion() {
    // A job that was delivered or cancelled has no completion left, so it is not counted down
    // twice.
    if (completion) --inbox().pendingJobs;
    return std::exchange(completion, nullptr);
}

Job::Job(std::shared_ptr<State> state) : state_(std::move(state)) {}

Job::Job(Job&& other) noexcept = default;

Job& Job::operator=(Job&& other) noexcept {
    // The old job is cancelled last: what its completion holds may be the owner of this handle.
    Job replaced(std::move(other));
    // The old state is now in the local handle, which cancels it on return. Assigning a handle to
    // itself gets its own state back here.
    std::swap(state_, replaced.state_);
    return *this;
}

Job::~Job() {
    cancel();
}

bool Job::isPending() const {
    return state_ && state_->completion;
}

void Job::cancel() {
    // The handle is emptied first: destroying the completion may destroy this handle, whose
    // destructor then finds nothing to cancel. The local pointer keeps the state alive until both
    // calls are done.
    if (const auto state = std::exchange(state_, nullptr)) {
        state->cancellation.request();
        state->takeCompletion();
    }
}

void deliverFinishedJobs() {
    // Jobs that finish meanwhile wait for the next call, so a chain of quick ones cannot hold up a frame.
    for (std::size_t left = countFinished(); left > 0; --left) {
        if (const auto completion = takeNextCompletion()) completion();
    }
}

bool hasPendingJobs() {
    return inbox().pendingJobs > 0;
}

bool waitForFinishedJob(std::chrono::milliseconds timeout) {
    const auto isPending = [](const auto& job) { return job->completion != nullptr; };
    std::unique_lock lock(inbox().mutex);
    // Cancelled jobs in the queue do not count as ready, since delivering them would call nothing.
    return inbox().jobFinished.wait_for(lock, timeout,
                                        [&] { return !hasPendingJobs() || LUM::anyOf(inbox().finished, isPending); });
}

}  // namespace stage
