#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "stage/input/Listeners.h"
#include "stage/scene/Node.h"

namespace stage {

/// Hands input to the listeners of a scene, the one that is drawn last first.
///
/// Who follows a finger is settled when it goes down. Each of them then hears exactly one `ended` or `cancelled` for
/// it, unless the listener itself is removed first.
class InputDispatcher {
public:
    /// The listener is heard for as long as this is kept.
    using Subscription = std::shared_ptr<const TouchListener>;

    /// A listener of no node. Lower priorities are asked first, and the nodes' listeners come just before priority 0.
    /// It is heard in any scene, so a node takes the subscription in `onEnter` and drops it in `onExit`.
    [[nodiscard]] Subscription listenWithPriority(int priority, TouchListener listener);

    /// A finger that is down, or whose end is being told. One that the latest event left out has `previous` equal to
    /// `location`.
    std::optional<Touch> findTouch(int id) const;

    /// The positions are window points. A finger that goes down twice is cancelled first, and one that is not down is
    /// passed over. So is a position that is not finite, except that the finger can still end where it last was.
    void dispatchTouches(Node& scene, TouchPhase phase, const std::vector<TouchSample>& samples);
    static void dispatchAcceleration(Node& scene, const Acceleration& acceleration);

    /// Cancels a touch for everybody but `node`.
    void takeOver(int touchId, const Node& node);
    void cancelTouchesOf(const Node& node);
    /// Cancels and forgets every finger.
    void cancelAllTouches();

private:
    /// A one-at-a-time listener.
    struct Taker {
        RefPtr<Node> node;  ///< Null with a fixed priority.
        std::weak_ptr<const TouchListener> listener;

        bool isRunning() const { return !node || node->isRunning(); }
    };

    struct Finger : Ref {
        Touch touch;
        bool isOpen = true;  ///< Until it is swallowed, taken over or cancelled.
        std::vector<Taker> takers;
        std::vector<RefPtr<Node>> watchers;  ///< The nodes that follow it with their all-at-once listener.
    };

    // Listeners change these lists while they are being called, so the loops go over copies.
    using Fingers = std::vector<RefPtr<Finger>>;
    using Nodes = std::vector<RefPtr<Node>>;

    static void collectListeningNodes(Node& node, Nodes& nodes);
    static Nodes listeningNodesFrontFirst(Node& scene);
    std::vector<Taker> takersInTurn(const Nodes& nodes) const;

    RefPtr<Finger> findFinger(int id) const;
    Fingers press(const std::vector<TouchSample>& samples);
    Fingers follow(TouchPhase phase, const std::vector<TouchSample>& samples);
    /// Whoever still follows them hears `cancelled`.
    void forget(const Fingers& fingers);

    void offer(Finger& finger, const std::vector<Taker>& candidates);
    // These two tell only a listener that still follows the finger, and nothing after its end.
    static void tellTaker(const Taker& taker, Finger& finger, TouchPhase phase);
    static void tellWatcher(Node& node, const Fingers& fingers, TouchPhase phase, TouchEvent& event);
    static void cancel(const Fingers& fingers, const std::function<bool(const Node*)>& isConcerned);

    Fingers fingers_;
    std::multimap<int, std::weak_ptr<const TouchListener>> fixedListeners_;
};

}  // namespace stage
