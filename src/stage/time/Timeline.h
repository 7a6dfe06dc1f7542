/*
 * Declares a timeline whose tasks survive a pause: `setRunning(false)` takes them out of the
 * queues, but they stay in its lists with the time they have gathered.
 */
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "stage/time/Action.h"
#include "stage/time/Scheduler.h"

namespace stage {

/// Owns the actions and timers of one node, and keeps them in the scheduler while the node is running.
class Timeline {
public:
    Timeline(Node& node, Scheduler& scheduler);
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;
    ~Timeline();

    void setRunning(bool running);

    void runAction(ActionPtr action, int tag);
    void stopAction(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    bool hasActions() const { return !actions_.empty(); }

    // Replaces a timer of the same name; an empty callback only removes it. The callback receives
    // the seconds since its previous call, or since its start.
    void schedule(std::string_view name, float intervalSeconds, std::function<void(float)> callback);
    void unschedule(std::string_view name);
    void unscheduleAll();
    bool isScheduled(std::string_view name) const;

private:
    class RunningAction;
    class Timer;

    RefPtr<Timer> takeTimer(std::string_view name);

    Node& node_;
    Scheduler& scheduler_;
    bool running_ = false;
    std::vector<RefPtr<RunningAction>> actions_;
    std::vector<RefPtr<Timer>> timers_;
};

}  // namespace stage
