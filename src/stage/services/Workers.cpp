#include "stage/services/Workers.h"

#include <cstdlib>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

#include "base/Immortal.h"
#include "base/Log.h"
#include "stage/services/JobState.h"

namespace stage {
namespace {

constexpr std::size_t kGeneralThreads = 3;
constexpr std::chrono::seconds kPatienceAtExit{2};

/// What all sets of workers share. The mutex also guards the members of each.
struct Activity {
    std::atomic<bool> exiting{false};

    std::mutex mutex;
    std::size_t unfinishedTasks = 0;
    std::condition_variable taskEnded;
};

Activity& activity() {
    static LUM::Immortal<Activity> instance;
    return *instance;
}

/// Gets the workers out of the libraries that are about to be torn down, and lets files be written to their end.
void settleAtExit() {
    if (activity().exiting.exchange(true)) return;
    std::unique_lock lock(activity().mutex);
    activity().taskEnded.wait_for(lock, kPatienceAtExit, [] { return activity().unfinishedTasks == 0; });
}

/// What the work holds is gone when this returns.
void runOnce(std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        LUM::logError("Background work failed: %s", error.what());
    }
    work = nullptr;
}

}  // namespace

bool Cancellation::isRequested() const {
    return requested_ || activity().exiting;
}

void Workers::post(std::function<void()> work) {
    enqueue({Job::State::begin([] {}), std::move(work)});
}

Job Workers::start(std::function<void(const Cancellation&)> work, std::function<void()> completion) {
    const auto state = Job::State::begin(std::move(completion));
    Job job(state);
    enqueue({state, [work = std::move(work), &cancellation = state->cancellation] {
                 if (!cancellation.isRequested()) work(cancellation);
             }});
    return job;
}

void Workers::enqueue(Task task) {
    const std::lock_guard lock(activity().mutex);
    waitingTasks_.push_back(std::move(task));
    ++activity().unfinishedTasks;
    ++unfinishedTasks_;
    if (threads_ < unfinishedTasks_ && threads_ < maxThreads_) startThread();
    taskCame_.notify_one();
}

void Workers::startThread() {
    // Exit handlers run newest first, so this one comes before those of the libraries set up for these workers.
    if (threads_ == 0) std::atexit(settleAtExit);
    try {
        std::thread([this] { serve(); }).detach();
        ++threads_;
    } catch (const std::system_error& error) {
        LUM::logError("Cannot start a worker thread: %s", error.what());
    }
}

void Workers::serve() {
    std::unique_lock lock(activity().mutex);
    for (;;) {
        taskCame_.wait(lock, [this] { return !waitingTasks_.empty(); });
        Task task = std::move(waitingTasks_.front());
        waitingTasks_.pop_front();

        lock.unlock();
        runOnce(task.work);
        lock.lock();

        Job::State::finish(std::move(task.job));
        --unfinishedTasks_;
        --activity().unfinishedTasks;
        activity().taskEnded.notify_all();
    }
}

Workers& workers() {
    static LUM::Immortal<Workers> instance(std::in_place, kGeneralThreads);
    return *instance;
}

}  // namespace stage
