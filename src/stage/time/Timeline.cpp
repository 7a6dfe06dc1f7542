/*
 * Keeps one node's actions and timers in owning lists and mirrors them in the scheduler's queues,
 * which hold bare pointers, while the timeline runs. Starting, stopping and pausing therefore
 * touch both list and queue. Tasks leave both before they are stopped or released, so code that
 * runs at that point and starts or stops others meets consistent lists.
 */
#include "stage/time/Timeline.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/Containers.h"

namespace stage {
namespace {

/// Takes the first task that matches out of the list and the queue. The caller lets it go last of all, since what a
/// callback has captured may do anything as it is destroyed.
template <typename T, typename Predicate>
RefPtr<T> takeFirst(std::vector<RefPtr<T>>& tasks, TaskQueue& queue, Predicate matches) {
    const auto found = std::find_if(tasks.begin(), tasks.end(), [&](const RefPtr<T>& task) { return matches(*task); });
    if (found == tasks.end()) return nullptr;
    // This reference keeps the task alive while `erase` drops the emptied entry and the queue
    // clears its slot.
    RefPtr<T> task = std::move(*found);
    tasks.erase(found);
    queue.remove(*task);
    return task;
}

template <typename T>
void setQueued(const std::vector<RefPtr<T>>& tasks, TaskQueue& queue, bool queued) {
    for (const RefPtr<T>& task : tasks) {
        if (queued) {
            queue.add(*task);
        } else {
            queue.remove(*task);
        }
    }
}

}  // namespace

class Timeline::RunningAction : public Task {
public:
    RunningAction(Timeline& timeline, ActionPtr action, int tag)
        : Task(timeline.node_), timeline_(timeline), action_(std::move(action)), tag_(tag) {}

    int tag() const { return tag_; }
    void stop() { action_->stop(); }

    void advance(float seconds) override {
        elapsedSeconds_ += seconds;
        action_->playTo(elapsedSeconds_);
        if (!action_->isOverAt(elapsedSeconds_)) return;
        // A finished action leaves without `stop`. The dropped result does not destroy this
        // object, since `TaskQueue::run` still holds a reference. If `playTo` led to a stop,
        // nothing matches here.
        takeFirst(timeline_.actions_, timeline_.scheduler_.actions,
                  [this](const RunningAction& other) { return &other == this; });
    }

private:
    Timeline& timeline_;
    ActionPtr action_;
    int tag_;
    double elapsedSeconds_ = 0;
};

class Timeline::Timer : public Task {
public:
    Timer(Node& node, std::string_view name, float intervalSeconds, std::function<void(float)> callback)
        : Task(node),
          callback_(std::move(callback)),
          intervalSeconds_(intervalSeconds > 0 ? intervalSeconds : 0),
          name_(name) {}

    const std::string& name() const { return name_; }

    void advance(float seconds) override {
        secondsSinceCall_ += seconds;
        secondsSinceBeat_ += seconds;
        if (!hasReached(secondsSinceBeat_, intervalSeconds_)) return;
        // A late call neither shifts the later ones nor is made up for.
        secondsSinceBeat_ = remainderAfterPeriods(secondsSinceBeat_, intervalSeconds_);
        // With an interval of 1, a single frame of 2.5 gives one call with 2.5 and leaves a beat
        // of 0.5, so the next call is due 0.5 later. The counter is back at 0 before the callback
        // starts.
        callback_(static_cast<float>(std::exchange(secondsSinceCall_, 0)));
    }

private:
    std::function<void(float)> callback_;
    double intervalSeconds_;
    double secondsSinceCall_ = 0;
    double secondsSinceBeat_ = 0;
    std::string name_;
};

Timeline::Timeline(Node& node, Scheduler& scheduler) : node_(node), scheduler_(scheduler) {}

Timeline::~Timeline() {
    // The queues do not own the tasks, so these must leave before the lists release them.
    setRunning(false);
}

void Timeline::setRunning(bool running) {
    // A repeated call must not queue a task twice: `add` would overwrite its slot number, and
    // `remove` would then miss the older entry.
    if (std::exchange(running_, running) == running) return;
    setQueued(actions_, scheduler_.actions, running);
    setQueued(timers_, scheduler_.timers, running);
}

void Timeline::runAction(ActionPtr action, int tag) {
    action->startWithTarget(node_);
    actions_.push_back(makeRef<RunningAction>(*this, std::move(action), tag));
    if (running_) scheduler_.actions.add(*actions_.back());
}

void Timeline::stopAction(int tag) {
    const auto stopped =
        takeFirst(actions_, scheduler_.actions, [tag](const RunningAction& action) { return action.tag() == tag; });
    if (stopped) stopped->stop();
}

void Timeline::stopAllActions() {
    // With the list emptied first, an action started during a `stop` lands in the new list and
    // keeps running.
    const auto stopped = std::exchange(actions_, {});
    setQueued(stopped, scheduler_.actions, false);
    for (const RefPtr<RunningAction>& action : stopped) action->stop();
}

bool Timeline::hasAction(int tag) const {
    return LUM::anyOf(actions_, [tag](const RefPtr<RunningAction>& action) { return action->tag() == tag; });
}

void Timeline::schedule(std::string_view name, float intervalSeconds, std::function<void(float)> callback) {
    // Held until the return, so that the old callback's captures are released only after the new
    // timer is in place.
    const auto replaced = takeTimer(name);
    if (!callback) return;
    timers_.push_back(makeRef<Timer>(node_, name, intervalSeconds, std::move(callback)));
    if (running_) scheduler_.timers.add(*timers_.back());
}

void Timeline::unschedule(std::string_view name) {
    takeTimer(name);
}

void Timeline::unscheduleAll() {
    // The temporary list lives to the end of the statement, when the timers have already left the
    // queue.
    setQueued(std::exchange(timers_, {}), scheduler_.timers, false);
}

bool Timeline::isScheduled(std::string_view name) const {
    return LUM::anyOf(timers_, [name](const RefPtr<Timer>& timer) { return timer->name() == name; });
}

RefPtr<Timeline::Timer> Timeline::takeTimer(std::string_view name) {
    return takeFirst(timers_, scheduler_.timers, [name](const Timer& timer) { return timer.name() == name; });
}

}  // namespace stage
