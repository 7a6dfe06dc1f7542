#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "stage/services/Job.h"

namespace stage {

/// Tells long work that nobody waits for it any more: its job was cancelled, or the process is exiting.
class Cancellation {
public:
    bool isRequested() const;
    void request() { requested_ = true; }

private:
    std::atomic<bool> requested_{false};
};

/// A bounded set of threads, started as they are needed, that take up work in the order it came. The threads never
/// end, so the object must be `Immortal`.
class Workers {
public:
    explicit Workers(std::size_t maxThreads) : maxThreads_(maxThreads) {}

    /// Calls `work()` or `work(const Cancellation&)` on a worker, and then `completion(result)` on the rendering
    /// thread, which is also the thread to call this on. Work that throws gives a default-constructed result.
    ///
    /// The completion is called and destroyed on the rendering thread alone, so it may hold scene objects. The work
    /// and its result may be destroyed on either thread, so they must not.
    ///
    ///     job_ = workers().run([path] { return readFile(path); }, [this](std::optional<std::string> bytes) { ... });
    template <typename Work, typename Completion>
    Job run(Work work, Completion completion) {
        const auto result = std::make_shared<decltype(perform(work, std::declval<const Cancellation&>()))>();
        return start([result, work = std::move(work)](
                         const Cancellation& cancellation) mutable { *result = perform(work, cancellation); },
                     [result, completion = std::move(completion)]() mutable { completion(std::move(*result)); });
    }

    /// A job that reports to nobody and cannot be cancelled. An exiting process gives it a moment to finish.
    void post(std::function<void()> work);

private:
    struct Task {
        std::shared_ptr<Job::State> job;
        std::function<void()> work;
    };

    template <typename Work>
    static auto perform(Work& work, const Cancellation& cancellation) {
        if constexpr (std::is_invocable_v<Work&, const Cancellation&>) {
            return work(cancellation);
        } else {
            return work();
        }
    }

    Job start(std::function<void(const Cancellation&)> work, std::function<void()> completion);
    void enqueue(Task task);
    void startThread();
    [[noreturn]] void serve();

    const std::size_t maxThreads_;
    std::size_t threads_ = 0;
    std::size_t unfinishedTasks_ = 0;
    std::deque<Task> waitingTasks_;
    std::condition_variable taskCame_;
};

/// For decoding and for files. Downloads have workers of their own, so a slow network never holds these up.
Workers& workers();

}  // namespace stage
