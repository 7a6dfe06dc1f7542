/*
 * Keeps a tree of nodes and carries running state, clean-up and drawing down through it. Children
 * stay sorted by local z and then by arrival; the binary search in `placeOf` depends on this, so a
 * node is unlinked before either key changes. Tree changes settle the links first and then call
 * `setRunning`, whose callbacks may change the tree again. The timeline and the listeners are made
 * on first use, and queries or stops on a node without a timeline do nothing.
 */
#include "stage/scene/Node.h"

#include <algorithm>
#include <utility>

#include "base/Containers.h"
#include "base/Log.h"
#include "stage/Director.h"
#include "stage/draw/Canvas.h"
#include "stage/input/NodeListeners.h"
#include "stage/time/Timeline.h"

namespace stage {
namespace {

/// The timer that calls `update`, under a name that no other would take.
constexpr std::string_view kUpdateTimer = "<update>";

// Counts up across all nodes, so no two siblings share a key and those of equal z stay in the
// order they were added.
std::uint64_t arrivals = 0;

template <typename Listener>
bool hasHandlers(const Listener& listener) {
    return listener.began || listener.moved || listener.ended || listener.cancelled;
}

template <typename Listener>
std::shared_ptr<const Listener> sharedIf(bool wanted, Listener& listener) {
    // A listener without handlers becomes null, so setting an empty one removes the old.
    return wanted ? std::make_shared<const Listener>(std::move(listener)) : nullptr;
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    // Children that are referenced elsewhere outlive this node and must not keep a pointer to it.
    for (const RefPtr<Node>& child : children_) {
        child->parent_ = nullptr;
        child->invalidateTransform();
    }
}

bool Node::isShown() const {
    return isVisible() && (!parent_ || parent_->isShown());
}

// Tree. It is put in order first and callbacks run last, so that they find it whole and may change it again.

std::vector<RefPtr<Node>>::iterator Node::placeOf(const Node& child) {
    // Finds a linked child itself, or the place where a new one belongs. Among the keys (0,1),
    // (0,4) and (2,3), a child with (0,5) goes to index 2.
    return std::partition_point(children_.begin(), children_.end(), [&](const RefPtr<Node>& sibling) {
        return std::pair(sibling->localZ_, sibling->arrival_) < std::pair(child.localZ_, child.arrival_);
    });
}

void Node::link(RefPtr<Node> child) {
    child->parent_ = this;
    child->invalidateTransform();
    // The place is looked up before the move, which leaves `child` null.
    const auto place = placeOf(*child);
    children_.insert(place, std::move(child));
}

void Node::unlink(Node& child) {
    child.parent_ = nullptr;
    child.invalidateTransform();
    // This may drop the last reference, so callers hold their own if they go on using the child.
    children_.erase(placeOf(child));
}

void Node::setLocalZOrder(int z) {
    if (z == localZ_) return;
    if (Node* parent = parent_) {
        RefPtr<Node> self(this);
        // Out with the old key, in with the new. The arrival is kept, so a node that arrived third
        // goes before a sibling of the same z that arrived fifth. No enter or exit callbacks run.
        parent->unlink(*this);
        localZ_ = z;
        parent->link(std::move(self));
    } else {
        localZ_ = z;
    }
}

Node* Node::getChildByTag(int tag) const {
    const auto* found = LUM::findFirst(children_, [tag](const RefPtr<Node>& child) { return child->tag_ == tag; });
    return found ? found->get() : nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
    const auto* found = LUM::findFirst(children_, [name](const RefPtr<Node>& child) { return child->name_ == name; });
    return found ? found->get() : nullptr;
}

void Node::addChild(RefPtr<Node> child, std::optional<int> localZ) {
    if (!child) {
        LUM::logError("A null node cannot be added as a child");
        return;
    }
    // The climb starts at this node, so adding it to itself is caught too. A cycle would leave
    // walks up the tree, such as `isShown`, without an end.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor != child.get()) continue;
        LUM::logError("A node cannot be added to itself or to one of its descendants");
        return;
    }

    if (child->parent_) child->parent_->unlink(*child);
    child->localZ_ = localZ.value_or(child->localZ_);
    child->arrival_ = ++arrivals;
    Node& added = *child;
    link(std::move(child));
    // A node that moves between two running parents gets neither `onExit` nor `onEnter`, since its
    // state does not change. Its actions and timers are kept as well.
    added.setRunning(running_);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    // Keeps the child alive through its exit callbacks once the list has let go of it.
    const RefPtr<Node> removed(child);
    unlink(*removed);
    removed->leave(cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // The list is emptied and every link cut before the first callback, which may then add
    // children safely to the empty list.
    const std::vector<RefPtr<Node>> removed = std::exchange(children_, {});
    for (const RefPtr<Node>& child : removed) {
        child->parent_ = nullptr;
        child->invalidateTransform();
    }
    for (const RefPtr<Node>& child : removed) child->leave(cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::leave(bool cleanup) {
    // A callback may have found the node a new parent, before either step.
    if (!parent_) setRunning(false);
    if (!parent_ && cleanup) endActionsAndTimers();
}

void Node::setRunning(bool running) {
    if (running == running_) return;
    // A callback may drop the last outside reference to this node.
    const RefPtr<Node> self(this);
    // Set before the callbacks, so that a nested call with the same value returns at once.
    running_ = running;
    if (timeline_) timeline_->setRunning(running);

    if (running) {
        onEnter();
    } else {
        onExit();
        if (listeners_) director().input().cancelTouchesOf(*this);
    }
    for (const RefPtr<Node>& child : std::vector(children_)) {
        // A child that a callback moved elsewhere is skipped. The current `running_` is passed on,
        // not the argument: if `onEnter` removed this node, its children are not started.
        if (child->parent_ == this) child->setRunning(running_);
    }
}

void Node::endActionsAndTimers() {
    if (timeline_) {
        timeline_->stopAllActions();
        timeline_->unscheduleAll();
    }
    for (const RefPtr<Node>& child : std::vector(children_)) child->endActionsAndTimers();
}

// Time

Timeline& Node::timeline() {
    if (!timeline_) {
        timeline_ = std::make_unique<Timeline>(*this, director().scheduler());
        // `setRunning` informs only a timeline that exists, so one made later has to catch up
        // here.
        timeline_->setRunning(running_);
    }
    return *timeline_;
}

void Node::runAction(ActionPtr action, int tag) {
    if (action) timeline().runAction(std::move(action), tag);
}

void Node::stopAllActions() {
    if (timeline_) timeline_->stopAllActions();
}

void Node::stopActionByTag(int tag) {
    if (timeline_) timeline_->stopAction(tag);
}

bool Node::hasAction(int tag) const {
    return timeline_ && timeline_->hasAction(tag);
}

bool Node::hasActions() const {
    return timeline_ && timeline_->hasActions();
}

void Node::schedule(std::string_view name, float intervalSeconds, std::function<void(float)> callback) {
    timeline().schedule(name, intervalSeconds, std::move(callback));
}

void Node::unschedule(std::string_view name) {
    if (timeline_) timeline_->unschedule(name);
}

bool Node::isScheduled(std::string_view name) const {
    return timeline_ && timeline_->isScheduled(name);
}

void Node::scheduleUpdate() {
    // A second call changes nothing. The callback holds a bare `this`, which suits a timeline
    // owned by the node.
    if (!isScheduled(kUpdateTimer)) schedule(kUpdateTimer, 0, [this](float seconds) { update(seconds); });
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateTimer);
}

// Input

NodeListeners& Node::listeners() {
    if (!listeners_) listeners_ = std::make_unique<NodeListeners>();
    return *listeners_;
}

void Node::setTouchListener(TouchListener listener) {
    listeners().touch = sharedIf(hasHandlers(listener), listener);
}

void Node::setMultiTouchListener(MultiTouchListener listener) {
    listeners().multiTouch = sharedIf(hasHandlers(listener), listener);
}

void Node::setAccelerationListener(AccelerationListener listener) {
    listeners().acceleration = sharedIf(listener != nullptr, listener);
}

void Node::takeOverTouch(int touchId) {
    director().input().takeOver(touchId, *this);
}

// Drawing

void Node::visit(Canvas& canvas, Color inheritedTint) {
    if (!isVisible()) return;
    const Color tint = inheritedTint == color::kWhite ? tint_ : tint_ * inheritedTint;
    // Returning here skips the children too, and comes before `beginDraw`, so that every begin has
    // its `endDraw`.
    if (!mayBeSeen(canvas, tint)) return;

    const Placement at{getNodeToWorldTransform(), tint, globalZ_};
    // Colour and opacity cascade separately. With opacity alone, the children receive white with
    // this node's alpha; with colour alone, its colour made opaque.
    Color passedOn = cascadesColor_ ? at.tint : color::kWhite;
    passedOn.a = cascadesOpacity_ ? at.tint.a : kOpaque;

    beginDraw(canvas, at);
    auto child = children_.begin();
    // Children at -1, 0 and 2 give the order -1, this node, 0, 2. These loops go over the live
    // list, so nothing called from here may add, remove or reorder this node's children.
    for (; child != children_.end() && (*child)->localZ_ < 0; ++child) (*child)->visit(canvas, passedOn);
    draw(canvas, at);
    for (; child != children_.end(); ++child) (*child)->visit(canvas, passedOn);
    endDraw(canvas);
}

}  // namespace stage
