#pragma once

#include <algorithm>
#include <memory>

#include "stage/time/Moment.h"

namespace stage {

class Node;

/// A change to a node that takes some time, or none. See Actions.h for the ready-made ones.
class Action {
public:
    explicit Action(float seconds) : seconds_(seconds > 0 ? seconds : 0) {}
    virtual ~Action() = default;

    float getDuration() const { return seconds_; }

    /// Called before the first `update`, and again for each repeat.
    virtual void startWithTarget(Node& target) { target_ = &target; }
    /// `progress` runs from 0 to 1, and the last call has exactly 1.
    virtual void update(float progress) = 0;

    /// Brings the action to a moment after its start. Only actions that are made of others override it.
    virtual void playTo(double seconds) { update(progressAt(seconds)); }
    bool isOverAt(double seconds) const { return hasReached(seconds, seconds_); }

    /// Whatever is left of the action is not to happen, even in the frame that is under way.
    virtual void stop() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

protected:
    Node& target() const { return *target_; }
    float progressAt(double seconds) const {
        return isOverAt(seconds) ? 1 : static_cast<float>(std::max(0.0, seconds / seconds_));
    }

private:
    float seconds_;
    bool stopped_ = false;
    Node* target_ = nullptr;
};

using ActionPtr = std::unique_ptr<Action>;

}  // namespace stage
