/*
 * Checks when scheduled callbacks and node updates are called, with how many seconds, and in what
 * order. The tests feed in frames of chosen lengths and compare the calls or the trace with what
 * is expected. A callback may change the schedule, remove its node or throw while the frame is
 * still going through the timers.
 */
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "stage/time/Actions.h"
#include "support/stage/SceneTest.h"

namespace stage {
namespace {

using Timers = LUM::test::SceneTest;

TEST_F(Timers, KeepTheirPhaseWithoutBursts) {
    float now = 0;
    std::vector<std::pair<float, float>> calls;
    scene->schedule("tick", 1, [&](float seconds) { calls.emplace_back(now, seconds); });
    for (const float seconds : {0.75F, 0.75F, 0.5F, 5.5F, 0.25F, 0.25F}) {
        // Moved on before the frame, because the callback reads it during the frame.
        now += seconds;
        frame(seconds);
    }
    using testing::Pair;
    // Calls are due at whole seconds. The one at 1.5 comes late, yet the next is still due at 2.
    // The long frame to 7.5 passes five due times and makes one call, which gets all 5.5 seconds.
    EXPECT_THAT(calls, testing::ElementsAre(Pair(1.5, 1.5), Pair(2, 0.5), Pair(7.5, 5.5), Pair(8, 0.5)));
}

TEST_F(Timers, RoundingCostsNoFrameAndAddsNoCall) {
    scene->schedule("tick", 0.3F, noting("tick"));
    for (int round = 0; round < 20; ++round) {
        frames(2, 0.1F);
        ASSERT_EQ(takeTrace(), "");
        frame(0.1F);
        // The sum of many steps of 0.1 drifts from the multiples of 0.3, but the call must stay in
        // each third frame.
        ASSERT_EQ(takeTrace(), "tick");
    }
}

TEST_F(Timers, UpdatesComeOnceAFrameAfterAllActions) {
    struct Updated : Node {
        void update(float seconds) override { callback(seconds); }
        std::function<void(float)> callback;
    };
    auto* node = addTo<Updated>(scene);
    node->callback = noting("update");
    node->scheduleUpdate();
    node->scheduleUpdate();
    // Added after the updated node, yet its action comes first.
    addTo(scene)->runAction(action::call(noting("action")));
    frames(2, 0.1F);
    node->unscheduleUpdate();
    frame();
    EXPECT_EQ(takeTrace(), "action update update");
}

TEST_F(Timers, ACallbackMayEndItselfItsNeighbourOrItsNode) {
    Node* node = nullptr;
    const struct {
        std::function<void()> change;
        const char* expected;
    } cases[] = {
        {[&] { node->unschedule("a"); }, "a b b"},
        {[&] { node->unschedule("b"); }, "a a"},
        {[&] { node->schedule("a", 0, noting("new")); }, "a b b new"},
        {[&] { node->removeFromParent(); }, "a"},
        {[&] { node->removeFromParent(/*cleanup=*/false); }, "a"},
    };
    for (const auto& row : cases) {
        node = addTo(scene);
        node->schedule("a", 0, [&, word = std::string("a")](float) {
            row.change();
            // Touches the node, and then the captured word, after the change, so both must outlive
            // a callback that has ended its own timer or removed its node.
            node->setTag(1);
            note(word);
        });
        node->schedule("b", 0, noting("b"));
        frames(2, 0.1F);
        EXPECT_EQ(takeTrace(), row.expected);
        scene->removeAllChildren();
    }
}

TEST_F(Timers, ACallbackThatThrowsEndsOnlyItsOwnFrame) {
    bool throws = true;
    scene->schedule("a", 0, [&](float) {
        note("a");
        if (std::exchange(throws, false)) throw std::runtime_error("The caller's own fault");
    });
    scene->schedule("b", 0, noting("b"));
    // The exception passes through the frame and "b" misses its turn, but both timers remain for
    // the next one.
    EXPECT_THROW(frame(0.1F), std::runtime_error);
    frames(2, 0.1F);
    EXPECT_EQ(takeTrace(), "a a b a b");
}

}  // namespace
}  // namespace stage
