// The actions that do one thing. Those that are made of others are in CompoundActions.cpp.

#include "stage/time/Actions.h"

#include <cmath>
#include <memory>

#include "stage/scene/Node.h"

namespace stage::action {
namespace {

constexpr float kFullTurnDegrees = 360;

template <typename Value>
Value between(Value from, Value to, float progress) {
    return from + (to - from) * progress;
}

// Blends as floats and rounds to the nearest: 255 to 0 at 0.5 is 127.5 and gives 128. The explicit
// `<float>` picks the template; without it this function would call itself. Overloads like this
// must stay above `Tween`, whose call would otherwise fall back on the template.
std::uint8_t between(std::uint8_t from, std::uint8_t to, float progress) {
    return static_cast<std::uint8_t>(std::lround(between<float>(from, to, progress)));
}

Color between(Color from, Color to, float progress) {
    return {between(from.r, to.r, progress), between(from.g, to.g, progress), between(from.b, to.b, progress)};
}

/// Takes one property of a node from the value that it has at the start to the one that `Goal` makes of that.
template <typename Value, typename Goal>
class Tween : public Action {
public:
    using Getter = Value (Node::*)() const;
    using Setter = void (Node::*)(Value);

    Tween(float seconds, Getter get, Setter set, Goal goal) : Action(seconds), get_(get), set_(set), goal_(goal) {}

    // The goal is worked out anew at each start, so a repeated `scaleBy` with factor 2 goes from 1
    // to 2 and then from 2 to 4.
    void startWithTarget(Node& target) override {
        Action::startWithTarget(target);
        from_ = (target.*get_)();
        to_ = goal_(from_);
    }

    // The end value is set as it is, because the blend could miss it by a rounding error.
    void update(float progress) override { (target().*set_)(progress < 1 ? between(from_, to_, progress) : to_); }

private:
    Getter get_;
    Setter set_;
    Goal goal_;
    Value from_{};
    Value to_{};
};

// Deduces the types, which a lambda as goal requires. Getter and setter must agree on `Value`
// exactly.
template <typename Value, typename Goal>
ActionPtr tween(float seconds, Value (Node::*get)() const, void (Node::*set)(Value), Goal goal) {
    return std::make_unique<Tween<Value, Goal>>(seconds, get, set, goal);
}

// Changes nothing; its duration alone holds back what follows it in a sequence.
class Delay : public Action {
public:
    using Action::Action;

    void update(float /*progress*/) override {}
};

// Takes no time, so a sequence plays it once, straight to its end, and goes on in the same frame.
class Call : public Action {
public:
    explicit Call(std::function<void()> callback) : Action(0), callback_(std::move(callback)) {}

    void update(float /*progress*/) override {
        // Calling an empty std::function would throw.
        if (callback_) callback_();
    }

private:
    std::function<void()> callback_;
};

}  // namespace

ActionPtr moveTo(float seconds, Vec2 position) {
    return tween(seconds, &Node::getPosition, &Node::setPosition, [position](Vec2) { return position; });
}

ActionPtr scaleTo(float seconds, float scale) {
    return tween(seconds, &Node::getScaleXY, &Node::setScaleXY, [scale](Vec2) { return Vec2(scale); });
}

// Both axes are multiplied, so a node with unequal scales keeps its proportions.
ActionPtr scaleBy(float seconds, float factor) {
    return tween(seconds, &Node::getScaleXY, &Node::setScaleXY, [factor](Vec2 from) { return from * factor; });
}

ActionPtr rotateTo(float seconds, float degrees) {
    return tween(seconds, &Node::getRotation, &Node::setRotation, [degrees](float from) {
        // Picks the whole turns that bring the goal nearest to the start. From 350 to 10, 340 /
        // 360 rounds to 1, so the goal is 370 and the node turns by 20 instead of back by 340.
        return degrees + kFullTurnDegrees * std::round((from - degrees) / kFullTurnDegrees);
    });
}

// Unlike `rotateTo`, it keeps whole turns: 720 degrees go round twice.
ActionPtr rotateBy(float seconds, float degrees) {
    return tween(seconds, &Node::getRotation, &Node::setRotation, [degrees](float from) { return from + degrees; });
}

ActionPtr fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, &Node::getOpacity, &Node::setOpacity, [opacity](std::uint8_t) { return opacity; });
}

ActionPtr fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}

ActionPtr fadeOut(float seconds) {
    return fadeTo(seconds, kTransparent);
}

ActionPtr tintTo(float seconds, Color color) {
    return tween(seconds, &Node::getColor, &Node::setColor, [color](Color) { return color; });
}

ActionPtr delay(float seconds) {
    return std::make_unique<Delay>(seconds);
}

ActionPtr call(std::function<void()> callback) {
    return std::make_unique<Call>(std::move(callback));
}

}  // namespace stage::action
