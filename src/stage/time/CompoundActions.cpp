// The actions that are made of others.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>

#include <glm/gtc/constants.hpp>

#include "base/Containers.h"
#include "stage/time/Actions.h"

namespace stage::action {
namespace {

using Parts = std::vector<ActionPtr>;

/// Works in seconds and not in progress, which an endless part would not have.
class Compound : public Action {
public:
    // The parts must not be null, as `part` dereferences them unchecked.
    Compound(float seconds, Parts parts) : Action(seconds), parts_(std::move(parts)) {}

    // The case for 0 matters for an endless action, where 0 times infinity would not be a number.
    void update(float progress) final { playTo(progress > 0 ? progress * getDuration() : 0); }
    // Pure again, because the inherited version calls `update`, which here calls `playTo`, and the
    // two would never return.
    void playTo(double seconds) override = 0;

    // A callback inside a part can lead here while `playTo` is still running. Passing the stop on
    // lets nested actions end their own loops too.
    void stop() final {
        Action::stop();
        for (const ActionPtr& part : parts_) part->stop();
    }

protected:
    std::size_t partCount() const { return parts_.size(); }
    Action& part(std::size_t index = 0) const { return *parts_[index]; }

private:
    Parts parts_;
};

class Sequence : public Compound {
public:
    using Compound::Compound;

    // Only the first part starts now. The others start when their turn comes, so they read the
    // values that earlier parts left on the node.
    void startWithTarget(Node& target) override {
        Action::startWithTarget(target);
        partStartSeconds_ = 0;
        startPart(0);
    }

    // Finishes every part whose time has passed, then plays the next one partway. With parts of 1,
    // 0 and 2 seconds, a first frame at 1.5 ends the first, runs the second and brings the third
    // to 0.5.
    void playTo(double seconds) override {
        while (current_ < partCount() && !isStopped()) {
            Action& current = part(current_);
            // The sum of the durations is rounded, so the end of the whole is asked for as well.
            if (!current.isOverAt(seconds - partStartSeconds_) && !isOverAt(seconds)) {
                current.playTo(seconds - partStartSeconds_);
                return;
            }
            current.playTo(current.getDuration());
            partStartSeconds_ += current.getDuration();
            startPart(current_ + 1);
        }
    }

private:
    void startPart(std::size_t index) {
        current_ = index;
        if (index < partCount() && !isStopped()) part(index).startWithTarget(target());
    }

    std::size_t current_ = 0;
    double partStartSeconds_ = 0;
};

class Spawn : public Compound {
public:
    using Compound::Compound;

    void startWithTarget(Node& target) override {
        Action::startWithTarget(target);
        // A time before the start, so that a part without duration isn't taken for over before it
        // has run.
        playedSeconds_ = kNotPlayed;
        for (std::size_t i = 0; i < partCount(); ++i) part(i).startWithTarget(target);
    }

    void playTo(double seconds) override {
        for (std::size_t i = 0; i < partCount() && !isStopped(); ++i) {
            // Skips parts that had ended by the previous call. A part of 1 second played at 0.9,
            // 1.2 and 1.5 gets its end at 1.2 and nothing at 1.5.
            if (!part(i).isOverAt(playedSeconds_)) part(i).playTo(seconds);
        }
        playedSeconds_ = seconds;
    }

private:
    static constexpr double kNotPlayed = -1;

    double playedSeconds_ = kNotPlayed;
};

class EaseSineOut : public Compound {
public:
    using Compound::Compound;

    void startWithTarget(Node& target) override {
        Action::startWithTarget(target);
        part().startWithTarget(target);
    }

    // Halfway through, the part is already at about 0.71. It goes through `update`, so a compound
    // part turns the eased progress back into seconds.
    void playTo(double seconds) override { part().update(std::sin(progressAt(seconds) * glm::half_pi<float>())); }
};

class RepeatForever : public Compound {
public:
    explicit RepeatForever(ActionPtr action)
        : Compound(std::numeric_limits<float>::infinity(), listOf(std::move(action))) {}

    void startWithTarget(Node& target) override {
        Action::startWithTarget(target);
        roundStartSeconds_ = 0;
        part().startWithTarget(target);
    }

    // With a part of 2 seconds and a first frame at 5, the part is brought to its end and started
    // again; the remainder of 1 puts the round's start at 4, and the new round is played to 1.
    void playTo(double seconds) override {
        double intoRound = seconds - roundStartSeconds_;
        if (part().isOverAt(intoRound)) {
            part().playTo(part().getDuration());
            // The part's last step may have stopped the whole, and then it must not start again.
            if (isStopped()) return;
            part().startWithTarget(target());
            intoRound = remainderAfterPeriods(intoRound, part().getDuration());
            roundStartSeconds_ = seconds - intoRound;
        }
        // A round that takes no time waits for the next frame.
        if (!part().isOverAt(intoRound)) part().playTo(intoRound);
    }

private:
    double roundStartSeconds_ = 0;
};

void dropNulls(Parts& parts) {
    LUM::eraseIf(parts, [](const ActionPtr& part) { return !part; });
}

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> actions) {
    dropNulls(actions);
    // Summed as double and narrowed once, which keeps the rounding small. An endless part makes
    // the whole endless.
    double total = 0;
    for (const ActionPtr& action : actions) total += action->getDuration();
    return std::make_unique<Sequence>(static_cast<float>(total), std::move(actions));
}

ActionPtr spawn(std::vector<ActionPtr> actions) {
    dropNulls(actions);
    float longest = 0;
    for (const ActionPtr& action : actions) longest = std::max(longest, action->getDuration());
    return std::make_unique<Spawn>(longest, std::move(actions));
}

ActionPtr easeSineOut(ActionPtr action) {
    if (!action) return nullptr;
    // Read before the move, since `action` is null afterwards.
    const float seconds = action->getDuration();
    return std::make_unique<EaseSineOut>(seconds, listOf(std::move(action)));
}

// Null gives null, which an enclosing `sequence` or `spawn` then drops.
ActionPtr repeatForever(ActionPtr action) {
    return action ? std::make_unique<RepeatForever>(std::move(action)) : nullptr;
}

}  // namespace stage::action
