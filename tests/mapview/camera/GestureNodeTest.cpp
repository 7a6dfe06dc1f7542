/*
 * Puts one camera node on a simulated phone, feeds it touches or coordinates, and compares its
 * reported state and coordinate with what is expected. Positions are checked through onScreen,
 * which asks the container node itself, so they cover the drawn result and not just the stored
 * ViewCoord. Animated changes need time to pass, so those tests let frames run between the request
 * and the check.
 */
#include <gtest/gtest.h>

#include "mapview/camera/GestureNode.h"
#include "navigation/CoreEngine.h"
#include "support/view/Phone.h"

namespace LUM::test {
namespace {

using stage::TouchPhase;
using stage::Vec2;
using State = GestureNode::GestureState;

constexpr stage::Size kFloor{4000, 4000};
constexpr Vec2 kCentre{180, 320};

class CameraTest : public testing::Test {
protected:
    CameraTest() {
        phone.show().addChild(camera);
        ViewCoord view;
        view.setCoordToScreenPosition(kFloor.centre(), kCentre, kFloor);
        camera->setCoord(view, false, true);
    }

    /// Where the nodes really put a point of the floor.
    Vec2 onScreen(Vec2 point) const { return camera->getContainerNode()->convertToWorldSpace(point - kFloor.centre()); }

    Phone phone;
    RefPtr<GestureNode> camera = GestureNode::createWithContentSize(kFloor);
};

TEST_F(CameraTest, TellsGesturesApart) {
    // Rows lie on both sides of each limit: one finger pans from a move of 3, not 2.5, and two
    // fingers tilt from 30, not 29. The last three rows also move by 30 but zoom and rotate,
    // because tilt is off, the fingers are 161 apart, or they move opposite ways.
    const struct {
        std::vector<Vec2> from, to;
        bool tiltEnabled;
        State expected;
    } cases[] = {
        {{{100, 100}}, {{102.5F, 100}}, false, State::POSSIBLE},
        {{{100, 100}}, {{103, 100}}, false, State::PAN},
        {{{100, 100}, {200, 100}}, {{100, 129}, {200, 129}}, true, State::POSSIBLE},
        {{{100, 100}, {200, 100}}, {{100, 130}, {200, 130}}, true, State::TILT},
        {{{100, 100}, {200, 100}}, {{100, 130}, {200, 130}}, false, State::ZOOM_AND_ROTATE},
        {{{100, 100}, {261, 100}}, {{100, 130}, {261, 130}}, true, State::ZOOM_AND_ROTATE},
        {{{100, 100}, {200, 100}}, {{100, 130}, {200, 70}}, true, State::ZOOM_AND_ROTATE},
    };
    for (const auto& [from, to, tiltEnabled, expected] : cases) {
        camera->setTiltEnabled(tiltEnabled);
        phone.touch(TouchPhase::Began, from);
        phone.touch(TouchPhase::Moved, to);
        EXPECT_EQ(camera->getGestureState(), expected) << to[0].x << ", " << to[0].y;
        phone.touch(TouchPhase::Ended, to);
    }
}

TEST_F(CameraTest, ShowsAPointWhereItIsAskedToAndTurnsTheShortWay) {
    ViewCoord view = camera->getCoord();
    view.rotation = 350;
    view.scale = 2;
    view.setCoordToScreenPosition({1900, 2100}, {50, 60}, kFloor);
    camera->setCoord(view, false, true);
    // Moving the pivot after the coordinate is set must leave the floor point at (50, 60).
    camera->setPivotRelatedToWin({300, 10});
    phone.frame();
    EXPECT_LT(glm::distance(onScreen({1900, 2100}), Vec2(50, 60)), 0.01);

    camera->setRotation(10, true);
    camera->setRotation(90, true);  // Dropped: the first is under way.
    phone.play(0.1F);
    // The short way from 350 to 10 is 20 degrees through 360. After 0.1 s a third is done: 350 +
    // 6.67 = 356.67.
    EXPECT_NEAR(camera->getCoord().rotation, 356.7, 0.1);
    phone.play(0.3F);
    EXPECT_NEAR(camera->getCoord().rotation, 10, 0.01);
}

TEST_F(CameraTest, AFlingOnlySlowsDownHoweverLongTheFrames) {
    phone.drag({kCentre}, {kCentre + Vec2(100, 0)});
    float lastStep = 10;
    for (const float seconds : {0.03F, 0.03F, 0.5F, 2.0F}) {
        const float before = onScreen(kFloor.centre()).x;
        stage::director().advance(seconds);
        const float step = onScreen(kFloor.centre()).x - before;
        // The exchange hands back the old step for the comparison and keeps the new one as the
        // next limit.
        EXPECT_LE(step, std::exchange(lastStep, step));
        EXPECT_EQ(step > 0, seconds < 0.1F);
    }
}

TEST_F(CameraTest, StaysFiniteWhateverComesIn) {
    // The fingers end on one point here and start on one point in the next drag, so their distance
    // is zero once after and once before the move.
    phone.drag({{100, 100}, {200, 100}}, {{150, 100}, {150, 100}}, 2);
    phone.drag({{100, 100}, {100, 100}}, {{100, 200}, {100, 200}});
    for (const float bad : {NAN, INFINITY, -1.0F, 0.0F}) {
        ViewCoord view = camera->getCoord();
        view.scale = bad;
        view.location.x = view.rotation = bad;
        camera->setCoord(view, bad < 0, true);
        phone.play(0.5F);
        // A comparison with NaN is false, so this also fails if the scale became NaN.
        EXPECT_GE(camera->getCoord().scale, camera->getMinScale());
        EXPECT_TRUE(stage::isFinite(onScreen({0, 0})));
    }
}

TEST_F(CameraTest, KeepsTheFloorInViewAndZoomsOutFurtherInAnOverview) {
    for (int i = 0; i < 10; ++i) phone.drag({{20, 320}}, {{340, 320}});
    EXPECT_NEAR(onScreen({0, 0}).x, 36, 0.1);

    camera->setOverViewMinScale(0.05F);
    camera->setScale(0.01F, false);
    // The overview limit of 0.05 is set already, but 0.3 holds until overview mode is switched on.
    EXPECT_EQ(camera->getCoord().scale, 0.3F);
    coreEngine().setEnableOverViewMode(true);
    camera->setScale(0.01F, false);
    EXPECT_EQ(camera->getCoord().scale, 0.05F);
    // At scale 0.05 the floor measures 4000 * 0.05 = 200 each way.
    EXPECT_LT(glm::distance(onScreen(kFloor.centre()), kCentre), 0.1) << "a small floor is centred";
}

}  // namespace
}  // namespace LUM::test
