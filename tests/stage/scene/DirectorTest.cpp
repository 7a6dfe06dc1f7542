/*
 * Checks when the director changes scenes, which time it counts, which calls it refuses and when a
 * plugged-in device is reached. Tests advance the director by hand with frame() and read the trace
 * that scheduled callbacks and listeners leave behind. A scene asked for in one frame takes over
 * in the next.
 */
#include <cmath>

#include "stage/Device.h"
#include "stage/Director.h"
#include "stage/time/Actions.h"
#include "support/LogRecorder.h"
#include "support/stage/SceneTest.h"

namespace stage {
namespace {

using Frames = LUM::test::SceneTest;

TEST_F(Frames, AReplacedSceneLeavesAtTheNextFrameAndIsInertThen) {
    Node* child = addTo(scene);
    const RefPtr<Scene> skipped = Scene::create(), next = Scene::create();
    scene->schedule("switch", 0, [&](float) {
        // Of two requests within a frame the later one wins, so the skipped scene never ticks.
        director().runScene(skipped);
        director().runScene(next);
    });
    child->schedule("tick", 0, noting("old"));
    child->runAction(action::delay(9));
    child->setAccelerationListener(noting("shaken"));
    child->setMultiTouchListener({noting("touched"), {}, {}, {}});
    skipped->schedule("tick", 0, noting("skipped"));
    next->schedule("tick", 0, noting("new"));

    frame();
    director().handleAcceleration({});
    EXPECT_EQ(takeTrace(), "old shaken");
    EXPECT_EQ(director().getRunningScene(), scene.get());

    frame();
    EXPECT_FALSE(child->hasActions() || child->isScheduled("tick") || child->isRunning());
    // The child has left the running scene, so whatever is scheduled on it now stays silent.
    child->schedule("tick", 0, noting("old"));
    director().handleAcceleration({});
    director().handleTouches(TouchPhase::Began, {{0, {1, 1}}});
    // Asking for the scene that already runs changes nothing: it ticks once in each of the two
    // frames.
    director().runScene(next);
    frame();
    EXPECT_EQ(takeTrace(), "new new");
    EXPECT_EQ(scene->referenceCount(), 1);
}

TEST_F(Frames, NoTimePassesInBadFramesOrWhilePaused) {
    const double start = director().getTotalSeconds();
    scene->runAction(action::moveTo(1, {100, 0}));
    // None of these moves the clock, nor does the half second during the pause. Only the 0.25
    // afterwards counts, which takes the node 25 of its 100 points.
    for (const float seconds : {NAN, INFINITY, -INFINITY, -1.0F}) frame(seconds);
    director().pause();
    frame(0.5F);
    director().resume();
    frame(0.25F);

    EXPECT_EQ(scene->getPosition(), Vec2(25, 0));
    EXPECT_NEAR(director().getTotalSeconds() - start, 0.25, 1e-6);
}

TEST_F(Frames, MisuseIsLoggedAndChangesNothing) {
    const LUM::test::LogRecorder log;
    const float factor = director().getContentScaleFactor();
    director().setWindowSize({0, 100});
    director().setSurfacePixels({100, NAN});
    director().setContentScaleFactor(-2);
    director().runScene(nullptr);
    // A frame started from inside a frame is refused, which makes the fifth error after the four
    // calls above.
    scene->runAction(action::call([] { frame(1); }));
    frame();

    EXPECT_EQ(log.errors().size(), 5U);
    EXPECT_EQ(director().getWindowSize(), kWindow);
    EXPECT_EQ(director().getSurfacePixels(), kWindow * 2);
    EXPECT_EQ(director().getContentScaleFactor(), factor);
    EXPECT_TRUE(scene->isRunning());
}

TEST(Device, IsReachedOnlyWhilePluggedIn) {
    struct : Device {
        void vibrate(float seconds) override { total += seconds; }
        float total = 0;
    } phone;

    device().vibrate(1);
    plugInDevice(&phone);
    device().vibrate(2);
    // Unplugged again, the device no longer gets calls, so of 1, 2 and 4 only the 2 arrives.
    plugInDevice(nullptr);
    device().vibrate(4);
    EXPECT_EQ(phone.total, 2);
}

}  // namespace
}  // namespace stage
