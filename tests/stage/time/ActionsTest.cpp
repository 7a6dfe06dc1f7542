/*
 * Runs actions on nodes frame by frame and checks the values they set and the words their
 * callbacks leave in the trace. An action takes its starting value when it is given to a node,
 * advances only in frames in which that node is part of the running scene, and is dropped once its
 * time is up. The fixture supplies a scene with one node; tests that go through several rounds add
 * a new node for each where the old one is used up or removed.
 */
#include <functional>
#include <memory>

#include "stage/time/Actions.h"
#include "support/stage/SceneTest.h"

namespace stage::action {
namespace {

class Actions : public LUM::test::SceneTest {
protected:
    ActionPtr say(const char* word) { return call(noting(word)); }

    Node* node = addTo(scene);
};

TEST_F(Actions, GoFromTheNodesValueToTheirGoal) {
    const auto x = [this] { return node->getPosition().x; };
    const auto scale = [this] { return node->getScale(); };
    const auto rotation = [this] { return node->getRotation(); };
    const auto opacity = [this] { return node->getOpacity(); };
    const auto green = [this] { return node->getColor().g; };
    // Each row starts from the value that the row before it left. Easing bends the time of a whole
    // sequence: halfway becomes sin 45° = 0.7071, which is (0.7071 - 0.5) / 0.5 = 0.414 of the
    // move from 200 to 300, hence 241.421.
    struct {
        ActionPtr action;
        std::function<float()> value;
        float halfway, end;
    } steps[] = {
        {moveTo(1, {100, 0}), x, 50, 100},
        {easeSineOut(moveTo(1, {200, 0})), x, 170.711F, 200},
        {easeSineOut(sequence(delay(0.5F), moveTo(0.5F, {300, 0}))), x, 241.421F, 300},
        {scaleTo(1, 3), scale, 2, 3},
        {scaleBy(1, 2), scale, 4.5F, 6},
        {spawn(scaleTo(0.25F, 1), delay(1)), scale, 1, 1},
        {rotateBy(1, 350), rotation, 175, 350},
        {rotateTo(1, 10), rotation, 360, 370},
        {rotateTo(1, -30), rotation, 350, 330},
        {fadeTo(1, 55), opacity, 155, 55},
        {fadeIn(1), opacity, 155, 255},
        {fadeOut(1), opacity, 128, 0},
        {tintTo(1, {0, 55, 0}), green, 155, 55},
    };
    // rotateTo goes the shorter way round without wrapping the angle: from 350 to 10 it adds 20
    // and ends at 370, and from there to -30 it takes off 40 and ends at 330.
    for (auto& [action, value, halfway, end] : steps) {
        node->runAction(std::move(action));
        frame(0.5F);
        EXPECT_NEAR(value(), halfway, 0.001F);
        EXPECT_TRUE(node->hasActions());
        frame(0.5F);
        // Compared exactly, since the last step has to set the goal itself and not a rounded sum.
        EXPECT_EQ(value(), end);
        EXPECT_FALSE(node->hasActions());
    }
}

TEST_F(Actions, StartAtOnceButMoveOnlyWhileTheNodeRuns) {
    const RefPtr<Node> loose = Node::create();
    loose->runAction(sequence(moveTo(1, {100, 0})), 5);
    // Too late to matter, as the action has already taken 0 as its start. Otherwise a quarter of
    // the way would be -350 instead of 25.
    loose->setPosition({-500, 0});
    frame(0.5F);
    EXPECT_TRUE(loose->hasAction(5));
    EXPECT_FALSE(loose->hasAction(6));

    node->addChild(loose);
    frame(0.25F);
    EXPECT_EQ(loose->getPosition().x, 25);

    // Without cleanup the action is kept but stands still, so the next frame does not count for
    // it.
    node->removeChild(loose, /*cleanup=*/false);
    frame(0.25F);
    node->addChild(loose);
    frame(0.25F);
    EXPECT_EQ(loose->getPosition().x, 50);

    node->removeFromParent();
    // The cleanup of a removed node reaches its children too.
    EXPECT_FALSE(loose->hasActions());
}

TEST_F(Actions, EndInTheFrameThatReachesTheirDuration) {
    node->runAction(scaleTo(0, 2));
    node->runAction(sequence(delay(0.3F), say("done")));
    // Even an action without duration waits for a frame.
    EXPECT_EQ(node->getScale(), 1);
    frame();
    EXPECT_EQ(node->getScale(), 2);
    frames(2, 0.1F);
    EXPECT_EQ(takeTrace(), "");
    frame(0.1F);
    EXPECT_EQ(takeTrace(), "done");
}

TEST_F(Actions, EachCallAndEndStateHappensOnceHoweverTimeIsCut) {
    for (const int frameCount : {1, 3, 97}) {
        node = addTo(scene);
        // The durations add up to 0.7 + 1.3 + 1 = 3 seconds, exactly the time that passes, so
        // rounding in 97 small frames must not leave the end undone. The null and the empty
        // sequence take no time and do not end the sequence around them.
        node->runAction(sequence(say("a"), rotateBy(0, 90), moveTo(0.7F, {10, 0}), nullptr, rotateBy(0, -45),
                                 spawn(say("b"), sequence(scaleBy(0.1F, 2), say("c")), fadeOut(1.3F)),
                                 sequence(std::vector<ActionPtr>{}), easeSineOut(sequence(delay(1), say("d"))),
                                 say("e")));
        frames(frameCount, 3.0F / frameCount);

        EXPECT_EQ(takeTrace(), "a b c d e");
        EXPECT_EQ(node->getPosition(), Vec2(10, 0));
        EXPECT_EQ(node->getRotation(), 45);
        EXPECT_EQ(node->getScale(), 2);
        EXPECT_EQ(node->getOpacity(), 0);
        EXPECT_FALSE(node->hasActions());
    }
}

TEST_F(Actions, AnEndlessRepeatKeepsItsPhaseAndEndsOneRoundAFrame) {
    node->runAction(sequence(delay(1), repeatForever(sequence(rotateBy(1, 10), say("round")))));
    frame(2.25F);
    // One second of delay, one full round and a quarter of the next: 10 + 2.5.
    EXPECT_EQ(node->getRotation(), 12.5F);
    frame(1000.25F);
    // The round stood at 0.25, and 1000.25 more leaves it at 0.5. Only the round under way is
    // finished and the others are skipped, so the angle is 20 + 5.
    EXPECT_EQ(node->getRotation(), 25);
    EXPECT_EQ(takeTrace(), "round round");

    node->stopAllActions();
    // A round takes no time here, so repeating until the frame's time is used up would never
    // return.
    node->runAction(repeatForever(say("instant")));
    frames(2, 5);
    EXPECT_EQ(takeTrace(), "instant instant");
    EXPECT_TRUE(node->hasActions());
}

TEST_F(Actions, NothingMoreHappensOnceACallbackHasStoppedThem) {
    const std::function<void()> ways[] = {
        [this] { node->stopAllActions(); },
        [this] { node->stopActionByTag(1); },
        [this] { node->removeFromParent(); },
        [this] { scene->removeAllChildren(); },
    };
    for (const auto& stop : ways) {
        node = addTo(scene);
        // The stopping call lies within a sequence, a spawn, an easing, another sequence and a
        // repeat, and none of them may go on to its next part.
        const auto inner = [&] { return spawn(sequence(call(stop), say("rest")), say("beside")); };
        node->runAction(repeatForever(sequence(say("first"), easeSineOut(inner()), moveTo(1, {1, 1}), say("last"))), 1);
        frames(2, 5);
        EXPECT_EQ(takeTrace(), "first");
    }
}

TEST_F(Actions, OneThatACallbackStartsWaitsForTheNextFrame) {
    Node* other = addTo(scene);
    node->runAction(call([&] {
        other->stopActionByTag(1);
        other->runAction(moveTo(1, {100, 0}));
    }));
    other->runAction(say("stopped"), 1);
    other->runAction(say("kept"), 2);
    frames(2, 0.25F);
    // The first node's callback comes before the other node's turn, so "stopped" is never noted.
    // The new move sits out that frame and gets only the second, 0.25 of the way.
    EXPECT_EQ(other->getPosition().x, 25);
    EXPECT_EQ(takeTrace(), "kept");
}

TEST_F(Actions, StoppingFreesWhatTheyHoldEvenIfThatIsTheirNode) {
    const auto token = std::make_shared<int>();
    node->runAction(call([self = RefPtr<Node>(node), token] {}));
    node->removeFromParent(/*cleanup=*/false);
    // The callback now holds the last reference to the node, so this call frees the very node it
    // is made on. The pointer must not be used afterwards.
    node->stopAllActions();
    EXPECT_EQ(token.use_count(), 1);
}

}  // namespace
}  // namespace stage::action
