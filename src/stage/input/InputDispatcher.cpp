/*
 * Turns samples of fingers into calls on listeners. A beginning creates fingers, offers each to
 * the one-at-a-time listeners in turn, and then gives those still open to the all-at-once
 * listeners; later phases reach only the takers and watchers recorded on each finger. A finger
 * stays in `fingers_` until `forget`, which first cancels whoever still follows it. Callbacks may
 * change the scene, the listeners or the fingers in the middle of a dispatch, so what is needed is
 * held by reference or copied, and checked again before a call.
 */
#include "stage/input/InputDispatcher.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/Containers.h"
#include "stage/input/NodeListeners.h"

namespace stage {
namespace {

bool isLast(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

/// For the phases that follow the beginning.
template <typename Listener>
const auto& laterHandler(const Listener& listener, TouchPhase phase) {
    if (phase == TouchPhase::Moved) return listener.moved;
    return phase == TouchPhase::Ended ? listener.ended : listener.cancelled;
}

bool isDescendant(const Node* node, const Node* ancestor) {
    while (node && node->getParent() != ancestor) node = node->getParent();
    // A null `ancestor` stops the climb at the root, whose parent is null as well, so it needs
    // this check of its own. A node does not count as its own descendant.
    return node && ancestor;
}

template <typename T>
bool holds(const std::vector<RefPtr<T>>& list, const T* wanted) {
    return LUM::anyOf(list, [wanted](const RefPtr<T>& item) { return item.get() == wanted; });
}

template <typename T>
void erase(std::vector<RefPtr<T>>& list, const T* unwanted) {
    LUM::eraseIf(list, [unwanted](const RefPtr<T>& item) { return item.get() == unwanted; });
}

}  // namespace

// Who is asked, and in which order

InputDispatcher::Subscription InputDispatcher::listenWithPriority(int priority, TouchListener listener) {
    // Dropping a subscription leaves its expired entry in the map, so those are cleared out
    // whenever a new one arrives.
    for (auto entry = fixedListeners_.begin(); entry != fixedListeners_.end();) {
        entry = entry->second.expired() ? fixedListeners_.erase(entry) : std::next(entry);
    }
    Subscription subscription = std::make_shared<const TouchListener>(std::move(listener));
    // Equal priorities keep the order in which they subscribed, as a multimap inserts after its
    // equals.
    fixedListeners_.emplace(priority, subscription);
    return subscription;
}

// Walks the scene in the reverse of the order in which `Node::visit` draws it: children from z 0
// up, last one first, then the node, then the children with negative z. This relies on the
// children being sorted.
void InputDispatcher::collectListeningNodes(Node& node, Nodes& nodes) {
    const Nodes& children = node.getChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getLocalZOrder() >= 0; ++child) collectListeningNodes(**child, nodes);
    if (node.listeners_) nodes.emplace_back(&node);
    for (; child != children.rend(); ++child) collectListeningNodes(**child, nodes);
}

InputDispatcher::Nodes InputDispatcher::listeningNodesFrontFirst(Node& scene) {
    Nodes nodes;
    collectListeningNodes(scene, nodes);
    // The sort must be stable, so that nodes of equal global z keep the reversed drawing order
    // from the walk.
    std::stable_sort(nodes.begin(), nodes.end(), [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
        return a->getGlobalZOrder() > b->getGlobalZOrder();
    });
    return nodes;
}

// With fixed priorities -1, 0 and 3 the order is -1, the nodes, 0, 3. A node without a touch
// listener yields an empty weak pointer, which `offer` passes over.
std::vector<InputDispatcher::Taker> InputDispatcher::takersInTurn(const Nodes& nodes) const {
    std::vector<Taker> takers;
    auto fixed = fixedListeners_.begin();
    for (; fixed != fixedListeners_.end() && fixed->first < 0; ++fixed) takers.push_back({nullptr, fixed->second});
    for (const RefPtr<Node>& node : nodes) takers.push_back({node, node->listeners_->touch});
    for (; fixed != fixedListeners_.end(); ++fixed) takers.push_back({nullptr, fixed->second});
    return takers;
}

// The fingers

RefPtr<InputDispatcher::Finger> InputDispatcher::findFinger(int id) const {
    const auto* found = LUM::findFirst(fingers_, [id](const RefPtr<Finger>& finger) { return finger->touch.id == id; });
    return found ? *found : nullptr;
}

std::optional<Touch> InputDispatcher::findTouch(int id) const {
    const RefPtr<Finger> finger = findFinger(id);
    return finger ? std::optional(finger->touch) : std::nullopt;
}

InputDispatcher::Fingers InputDispatcher::press(const std::vector<TouchSample>& samples) {
    Fingers pressed;
    for (const auto& [id, position] : samples) {
        if (!isFinite(position)) continue;
        if (const RefPtr<Finger> stale = findFinger(id)) {
            // The id came twice in this one event. The first sample counts.
            if (holds(pressed, stale.get())) continue;
            forget({stale});
        }
        pressed.push_back(makeRef<Finger>());
        // All three positions start out equal, so `travel` begins at 0.
        pressed.back()->touch = {id, position, position, position};
        fingers_.push_back(pressed.back());
    }
    return pressed;
}

InputDispatcher::Fingers InputDispatcher::follow(TouchPhase phase, const std::vector<TouchSample>& samples) {
    Fingers followed;
    for (const auto& [id, position] : samples) {
        RefPtr<Finger> finger = findFinger(id);
        if (!finger || holds(followed, finger.get())) continue;
        if (isFinite(position)) finger->touch.location = position;
        // A move to a position that is not finite is dropped, but an end goes through with the
        // last good location.
        if (isFinite(position) || isLast(phase)) followed.push_back(std::move(finger));
    }
    return followed;
}

void InputDispatcher::forget(const Fingers& fingers) {
    cancel(fingers, [](const Node*) { return true; });
    for (const RefPtr<Finger>& finger : fingers) {
        // If this finger is just being offered, the closed flag keeps it from the listeners still
        // to be asked, unless they overhear.
        finger->isOpen = false;
        erase(fingers_, finger.get());
    }
}

// Telling the listeners

void InputDispatcher::dispatchTouches(Node& scene, TouchPhase phase, const std::vector<TouchSample>& samples) {
    // This has to come before `follow` overwrites `location`. It covers the fingers without a
    // sample too, which would otherwise go on showing an old movement.
    for (const RefPtr<Finger>& finger : fingers_) finger->touch.previous = finger->touch.location;
    const Fingers fingers = phase == TouchPhase::Began ? press(samples) : follow(phase, samples);
    if (fingers.empty()) return;

    // Collected only after `press`, whose cancelling may run callbacks that change the scene.
    const Nodes nodes = listeningNodesFrontFirst(scene);
    for (const RefPtr<Finger>& finger : fingers) {
        if (phase == TouchPhase::Began) {
            // The list is built anew for each finger, because a listener called for the one before
            // may have replaced itself or others.
            offer(*finger, takersInTurn(nodes));
        } else {
            // The copy is needed because `tellTaker` erases from the finger's own list at the end
            // of a touch.
            for (const Taker& taker : std::vector(finger->takers)) tellTaker(taker, *finger, phase);
        }
    }
    // One event is shared by all the nodes, so a listener that stops it silences those further
    // back.
    TouchEvent event;
    for (const RefPtr<Node>& node : nodes) {
        if (!event.isStopped()) tellWatcher(*node, fingers, phase, event);
    }
    // This cancels the touch for those from whom its end was kept.
    if (isLast(phase)) forget(fingers);
}

// Asks the candidates front to back. Once the touch is swallowed, only listeners that overhear and
// whose node is an ancestor of the swallower are still asked. A swallower with a fixed priority
// has no node, so nobody overhears it.
void InputDispatcher::offer(Finger& finger, const std::vector<Taker>& candidates) {
    const Node* swallower = nullptr;
    for (const Taker& candidate : candidates) {
        // Locking keeps the listener alive through its own callback, even if its node replaces it
        // there.
        const auto listener = candidate.listener.lock();
        if (!listener || !listener->began || !candidate.isRunning()) continue;
        const bool overhears = listener->overhearsDescendants && isDescendant(swallower, candidate.node);
        if (!(finger.isOpen || overhears) || !listener->began(finger.touch)) continue;

        finger.takers.push_back(candidate);
        // An overhearer that takes a swallowed touch does not become the swallower, since the
        // finger is already closed.
        if (listener->swallows && finger.isOpen) {
            finger.isOpen = false;
            swallower = candidate.node;
        }
        // Taking the touch may have made the node leave, or have cancelled the finger.
        if (!candidate.isRunning() || !holds(fingers_, &finger)) tellTaker(candidate, finger, TouchPhase::Cancelled);
    }
}

void InputDispatcher::tellTaker(const Taker& taker, Finger& finger, TouchPhase phase) {
    const auto listener = taker.listener.lock();
    // Takers are matched by listener and not by node, so one set later on the same node does not
    // inherit the touch.
    const auto isThisOne = [&](const Taker& other) { return other.listener.lock() == listener; };
    if (!listener || !LUM::anyOf(finger.takers, isThisOne)) return;

    // Erased before the handler runs. If the handler cancels touches itself, this taker is no
    // longer found and hears no second end.
    if (isLast(phase)) LUM::eraseIf(finger.takers, isThisOne);
    if (const auto& handler = laterHandler(*listener, phase)) handler(finger.touch);
}

void InputDispatcher::tellWatcher(Node& node, const Fingers& fingers, TouchPhase phase, TouchEvent& event) {
    const auto listener = node.listeners_->multiTouch;
    if (!listener) return;

    Touches touches;
    for (const RefPtr<Finger>& finger : fingers) {
        // Following is recorded even if there is no `began` handler, so the later phases still
        // arrive.
        if (phase == TouchPhase::Began && finger->isOpen && node.isRunning()) finger->watchers.emplace_back(&node);
        if (!holds(finger->watchers, &node)) continue;
        // As with takers, this comes before the call, so that a nested cancel finds nothing left
        // to tell.
        if (isLast(phase)) erase(finger->watchers, &node);
        touches.push_back(finger->touch);
    }
    const auto& handler = phase == TouchPhase::Began ? listener->began : laterHandler(*listener, phase);
    // With two fingers down and one swallowed, the handler gets a list of one; with both swallowed
    // it is not called.
    if (handler && !touches.empty()) handler(touches, event);
}

void InputDispatcher::dispatchAcceleration(Node& scene, const Acceleration& acceleration) {
    for (const RefPtr<Node>& node : listeningNodesFrontFirst(scene)) {
        const auto listener = node->listeners_->acceleration;
        // An earlier listener may have taken this node out of the scene since the list was made.
        if (listener && node->isRunning()) (*listener)(acceleration);
    }
}

// Cancelling

void InputDispatcher::cancel(const Fingers& fingers, const std::function<bool(const Node*)>& isConcerned) {
    for (const RefPtr<Finger>& finger : fingers) {
        for (const Taker& taker : std::vector(finger->takers)) {
            if (isConcerned(taker.node)) tellTaker(taker, *finger, TouchPhase::Cancelled);
        }
        for (const RefPtr<Node>& watcher : Nodes(finger->watchers)) {
            TouchEvent event;
            // All the fingers are passed at once, so a node watching two of them hears one call
            // with both. When the loop reaches the second finger, the node is no longer among its
            // watchers.
            if (isConcerned(watcher)) tellWatcher(*watcher, fingers, TouchPhase::Cancelled, event);
        }
    }
}

void InputDispatcher::takeOver(int touchId, const Node& node) {
    const RefPtr<Finger> finger = findFinger(touchId);
    if (!finger) return;
    finger->isOpen = false;
    // Takers with a fixed priority have a null node, so they are cancelled too.
    cancel({finger}, [&node](const Node* other) { return other != &node; });
}

void InputDispatcher::cancelTouchesOf(const Node& node) {
    // The fingers stay known and go on for their other followers.
    cancel(Fingers(fingers_), [&node](const Node* other) { return other == &node; });
}

void InputDispatcher::cancelAllTouches() {
    // A copy, because `forget` erases from `fingers_` while going over its argument.
    forget(Fingers(fingers_));
}

}  // namespace stage
