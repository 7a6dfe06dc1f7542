/*
 * Checks which listeners hear a touch, in what order, and how a touch ends when something
 * interrupts it. Tests attach listeners to nodes or subscribe them by priority, feed touches to
 * the director and compare the trace that the listeners wrote. A single-touch listener claims a
 * finger by returning true when it begins, and may swallow it; all-at-once listeners then get the
 * remaining fingers as one batch. The dispatcher remembers fingers between events, so the sequence
 * of phases within a test matters.
 */
#include <cmath>
#include <functional>
#include <string>

#include "stage/input/InputDispatcher.h"
#include "support/stage/SceneTest.h"

namespace stage {
namespace {

constexpr TouchPhase kBegan = TouchPhase::Began;
constexpr TouchPhase kMoved = TouchPhase::Moved;
constexpr TouchPhase kEnded = TouchPhase::Ended;

/// The trace has a word for each call: the listener, then v for began, ~ moved, ^ ended or x cancelled, then the
/// fingers.
class Input : public LUM::test::SceneTest {
protected:
    // Without onlyId, value_or compares the finger with itself, so every finger is claimed. With
    // onlyId 2, fingers 1 and 3 are noted when they begin but refused.
    TouchListener single(const std::string& name, bool swallows = false, std::optional<int> onlyId = std::nullopt) {
        const auto handler = [=](const char* phase) {
            return [=](const Touch& touch) {
                note(name + phase + std::to_string(touch.id));
                return touch.id == onlyId.value_or(touch.id);
            };
        };
        return {handler("v"), handler("~"), handler("^"), handler("x"), swallows};
    }

    MultiTouchListener multi(const std::string& name) {
        const auto handler = [=](const char* phase) {
            return [=](const Touches& touches, TouchEvent&) {
                std::string word = name + phase;
                for (const Touch& touch : touches) word += std::to_string(touch.id);
                note(word);
            };
        };
        return {handler("v"), handler("~"), handler("^"), handler("x")};
    }

    // Returns all that was noted since the trace was last taken, so words written before this call
    // show up too.
    std::string send(TouchPhase phase, const std::vector<int>& ids, Vec2 pixel = {0, 0}) {
        std::vector<TouchSample> samples;
        for (const int id : ids) samples.push_back({id, pixel});
        director().handleTouches(phase, samples);
        return takeTrace();
    }
};

TEST_F(Input, ListenersAreAskedFrontFirst) {
    const auto listening = [&](Node* parent, const char* name) {
        Node* node = addTo(parent);
        node->setTouchListener(single(name));
        return node;
    };
    listening(scene, "raised")->setGlobalZOrder(1);
    Node* parent = listening(scene, "parent");
    listening(parent, "older");
    listening(parent, "newer");
    listening(parent, "behind")->setLocalZOrder(-1);
    listening(scene, "sunk")->setGlobalZOrder(-1);
    parent->setMultiTouchListener(multi("all"));
    auto late = director().input().listenWithPriority(30, single("late"));
    const auto early = director().input().listenWithPriority(-1, single("early"));

    // Priority -1 comes before the nodes and 30 after them. Among the nodes the global Z order of
    // 1, 0 or -1 decides first, then the reverse of the drawing order, in which a child with local
    // Z -1 lies behind its parent. The all-at-once listener comes last wherever its node lies.
    EXPECT_EQ(send(kBegan, {1}), "earlyv1 raisedv1 newerv1 olderv1 parentv1 behindv1 sunkv1 latev1 allv1");
    // Listeners taken away in the middle of a touch hear neither its end nor a cancellation.
    late = nullptr;
    parent->setTouchListener({});
    EXPECT_EQ(send(kEnded, {1}), "early^1 raised^1 newer^1 older^1 behind^1 sunk^1 all^1");
}

TEST_F(Input, AllAtOnceListenersHearWhatNobodySwallowed) {
    scene->setMultiTouchListener(multi("scene"));
    addTo(scene)->setMultiTouchListener(multi("map"));
    addTo(scene)->setTouchListener(single("button", /*swallows=*/true, 2));

    // The button is asked about each finger but claims and swallows only 2, so 1 and 3 go on
    // together as one word.
    EXPECT_EQ(send(kBegan, {1, 2, 3}), "buttonv1 buttonv2 buttonv3 mapv13 scenev13");
    EXPECT_EQ(send(kMoved, {2}), "button~2");
    EXPECT_EQ(send(kEnded, {1, 2}), "button^2 map^1 scene^1");
    EXPECT_EQ(send(TouchPhase::Cancelled, {3}), "mapx3 scenex3");
}

TEST_F(Input, AStoppedEventGoesNoFurtherAndLeavesNobodyWaiting) {
    scene->setMultiTouchListener(multi("scene"));
    const auto stop = [](const Touches&, TouchEvent& event) { event.stopPropagation(); };
    // The handlers stand in the order began, moved, ended, cancelled. This listener lets began
    // through to the scene behind it and stops the next two.
    addTo(scene)->setMultiTouchListener({{}, stop, stop, {}});

    EXPECT_EQ(send(kBegan, {1}), "scenev1");
    EXPECT_EQ(send(kMoved, {1}), "");
    // The scene heard the finger begin but not end, so it gets a cancellation in place of the end
    // that was stopped.
    EXPECT_EQ(send(kEnded, {1}), "scenex1");
}

TEST_F(Input, FingersKeepTheirLocationsInWindowPoints) {
    const InputDispatcher& input = director().input();
    // The window is 400 by 600 points, so a point is 2 pixels wide and 3 high here. Pixels count
    // down from the top and points up from the bottom: pixel (200, 300) becomes (100, 600 - 100) =
    // (100, 500).
    director().setSurfacePixels({800, 1800});
    send(kBegan, {1, 2}, {0, 0});
    send(kMoved, {1, 2}, {200, 300});
    send(kMoved, {1}, {800, 1800});

    const Touch moving = input.findTouch(1).value();
    EXPECT_EQ(moving.start, Vec2(0, 600));
    EXPECT_EQ(moving.previous, Vec2(100, 500));
    EXPECT_EQ(moving.location, Vec2(400, 0));
    // Finger 2 took no part in the last move, so its previous location has caught up with its
    // current one.
    EXPECT_EQ(input.findTouch(2).value().previous, Vec2(100, 500));

    std::optional<Touch> whileEnding;
    scene->setMultiTouchListener({{}, {}, [&](const Touches&, TouchEvent&) { whileEnding = input.findTouch(3); }, {}});
    send(kBegan, {3}, {200, 300});
    // An end at an unusable location still ends the touch, at the last good location. The finger
    // can be found while the listener runs and is gone afterwards.
    send(kEnded, {3}, {NAN, 0});
    EXPECT_EQ(whileEnding.value().location, Vec2(100, 500));
    EXPECT_FALSE(input.findTouch(3));
}

TEST_F(Input, ConfusedEventsLeaveNoFingerStuck) {
    scene->setTouchListener(single("one"));
    scene->setMultiTouchListener(multi("all"));

    EXPECT_EQ(send(kMoved, {1}), "");
    EXPECT_EQ(send(kEnded, {1}), "");
    EXPECT_EQ(send(kBegan, {1}, {INFINITY, 0}), "");
    EXPECT_EQ(send(kBegan, {}), "");
    // An id that is repeated within one event counts once.
    EXPECT_EQ(send(kBegan, {1, 1}), "onev1 allv1");
    // A second began for a finger that is already down first cancels the old touch, then starts a
    // new one.
    EXPECT_EQ(send(kBegan, {1}), "onex1 allx1 onev1 allv1");
    EXPECT_EQ(send(kMoved, {1}, {0, NAN}), "");
    // The repeated 1 ends once, and 9, which never began, is passed over.
    EXPECT_EQ(send(kEnded, {1, 1, 9}), "one^1 all^1");
}

TEST_F(Input, AnInterruptedTouchIsCancelledOnce) {
    Node* parent = nullptr;
    const std::function<void()> interruptions[] = {
        [&] { parent->removeFromParent(); },
        [&] { scene = runNewScene(); },
        [] { director().pause(); },
    };
    // The second interruption replaces the scene, so each round adds its nodes to whatever scene
    // is current.
    for (const auto& interrupt : interruptions) {
        parent = addTo(scene);
        Node* node = addTo(parent);
        node->setTouchListener(single("one"));
        node->setMultiTouchListener(multi("all"));
        send(kBegan, {1, 2});

        interrupt();
        EXPECT_EQ(takeTrace(), "onex1 allx12 onex2");
        director().resume();
        // The fingers are still down, but a listener that arrives now must not hear the rest of a
        // touch whose beginning it missed.
        scene->setMultiTouchListener(multi("newcomer"));
        EXPECT_EQ(send(kMoved, {1, 2}), "");
        EXPECT_EQ(send(kEnded, {1, 2}), "");
        // The next round may run in the same scene, where the newcomer would add its own words.
        scene->setMultiTouchListener({});
    }
}

TEST_F(Input, AListenerMayRemoveItsOwnAndOtherNodes) {
    const struct {
        TouchPhase when;
        const char* expected;
    } cases[] = {
        {kBegan, "frontx1"},
        {kMoved, "backv1 backx1 frontx1"},
        {kEnded, "backv1 back~1 backx1"},
    };
    // The front listener is asked first and clears the scene in the phase given by the row. For
    // moved, the back one has heard began but is cancelled before the move reaches it. For ended,
    // the front one has already had its end, so only the back one is cancelled.
    for (const auto& row : cases) {
        addTo(scene)->setTouchListener(single("back"));
        Node* front = addTo(scene);
        const auto clearingIn = [&](TouchPhase phase) {
            return [&, phase](const Touch&) {
                if (phase == row.when) scene->removeAllChildren();
                // This reads the node after it may have been removed, so the dispatcher has to
                // keep the node alive until its listener returns.
                return front->getTag() == Node::kNoTag;
            };
        };
        front->setTouchListener({clearingIn(kBegan), clearingIn(kMoved), clearingIn(kEnded), noting("frontx1")});
        for (const TouchPhase phase : {kBegan, kMoved, kEnded}) director().handleTouches(phase, {{1, {0, 0}}});
        EXPECT_EQ(takeTrace(), row.expected);
    }
}

TEST_F(Input, AListenerMayRemoveItself) {
    const std::string word = "once";
    InputDispatcher::Subscription subscription;
    // The captured copy of word lives inside the closure. Reading it after the subscription is
    // dropped works only if the dispatcher keeps the closure alive for the length of the call.
    const auto dropSubscription = [&, word](const Touch&) {
        subscription = nullptr;
        note(word);
        return true;
    };
    subscription = director().input().listenWithPriority(1, {dropSubscription, noting("moved"), {}, {}});
    scene->setAccelerationListener([this, word](const Acceleration&) {
        scene->setAccelerationListener({});
        note(word);
    });

    for (int i = 0; i < 2; ++i) director().handleAcceleration({});
    // One word comes from the two accelerations, of which the second found no listener, and one
    // from this touch.
    EXPECT_EQ(send(kBegan, {1}), "once once");
    EXPECT_EQ(send(kMoved, {1}), "");
}

TEST_F(Input, AnAncestorCanTakeOverATouchThatItOverhears) {
    const auto overhearing = [&](const char* name) {
        TouchListener listener = single(name, /*swallows=*/true);
        listener.overhearsDescendants = true;
        Node* node = addTo(scene);
        node->setTouchListener(listener);
        return node;
    };
    overhearing("stranger");
    Node* list = overhearing("list");
    addTo(addTo(list))->setTouchListener(single("button", /*swallows=*/true));

    // The button swallows the touch, yet the list hears it as its ancestor. The stranger overhears
    // too, but the button is not its descendant.
    EXPECT_EQ(send(kBegan, {1}), "buttonv1 listv1");
    EXPECT_EQ(send(kMoved, {1}), "button~1 list~1");
    list->takeOverTouch(1);
    // The trace also holds the cancellation that the takeover gave the button; from then on the
    // list alone has the finger.
    EXPECT_EQ(send(kEnded, {1}), "buttonx1 list^1");
}

}  // namespace
}  // namespace stage
