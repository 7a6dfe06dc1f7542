/*
 * Plays finger events on the started sample and checks where the map ends up. Gestures covers
 * panning, coasting and pinching, read off as screen positions, rotation and scale. Modes adds a
 * known position and heading, and checks how each map mode centres and turns the map and what
 * leads from one mode to another.
 */
#include "legacy/LegacyTest.h"

namespace LUM::test {
namespace {

const Point kAtrium{1024, 1536};

class Gestures : public LegacyTest {
protected:
    Gestures() { startOnSample(1); }

    void move(const std::vector<Vec2>& fingers) {
        phone.touch(TouchPhase::Moved, fingers);
        phone.frame();
    }
};

TEST_F(Gestures, APanBeginsAtThreePointsAndRunsOnUntilTheNextTouch) {
    phone.touch(TouchPhase::Began, {{100, 100}});
    // 2.5 points is still no pan, so the touch counts as a tap, even when it is cancelled.
    move({{102.5F, 100}});
    phone.touch(TouchPhase::Cancelled, {{102.5F, 100}});
    EXPECT_EQ(takeTrace(), "deselect");

    phone.touch(TouchPhase::Began, {{100, 100}});
    move({{103, 100}});
    // The pan begins here, but the three points that led to it are not applied to the map.
    EXPECT_THAT(onScreen(kAtrium), IsAt(kCentre));
    move({{123, 140}});
    EXPECT_THAT(onScreen(kAtrium), IsAt(kCentre + Vec2(20, 40)));

    phone.touch(TouchPhase::Ended, {{123, 140}});
    phone.frame();
    phone.frame();
    // The map coasts at half the last step of (20, 40) and loses a tenth per frame: two frames add
    // (10, 20) * 1.71 = (17.1, 34.2).
    const Vec2 coasted = kCentre + Vec2(20, 40) + Vec2(10, 20) * (0.9F + 0.81F);
    EXPECT_THAT(onScreen(kAtrium), IsAt(coasted));
    EXPECT_EQ(takeTrace(), "");

    phone.press({10, 10}, 0.2F);
    EXPECT_THAT(onScreen(kAtrium), IsAt(coasted));
}

TEST_F(Gestures, APinchZoomsAndTurnsAboutTheFingers) {
    const Point between{1024 - 60, 1536 + 40};
    ASSERT_THAT(onScreen(between), IsAt(Vec2(150, 300)));
    phone.touch(TouchPhase::Began, {{140, 300}, {160, 300}});
    move({{111, 300}, {189, 300}});
    // After 29 points per finger the pinch has not begun, after 30 it has. The 80 points between
    // the fingers here are the base for what follows: 160 apart gives scale 2, 600 gives 7.5.
    move({{110, 300}, {190, 300}});
    EXPECT_EQ(scene->getMapScale(), 1);

    move({{150, 380}, {150, 220}});
    EXPECT_FLOAT_EQ(scene->getMapScale(), 2);
    EXPECT_NEAR(drawnRotation(), 90, 0.01);
    EXPECT_THAT(onScreen(between), IsAt(Vec2(150, 300)));
    EXPECT_NEAR(poi(104).imageNode()->getRotation(), -90, 0.01);
    phone.picture("pinched");

    move({{150, 600}, {150, 0}});
    EXPECT_FLOAT_EQ(scene->getMapScale(), 7.5F);
    phone.touch(TouchPhase::Ended, {{150, 600}, {150, 0}});
    phone.frame();
    // The upper limit may be exceeded while the fingers are down and takes hold in the frame after
    // they lift.
    EXPECT_FLOAT_EQ(scene->getMapScale(), 6400.0F / 1536);
}

TEST_F(Gestures, TwoFingersOnOnePointLeaveTheScaleAlone) {
    phone.touch(TouchPhase::Began, {{100, 300}, {260, 300}});
    move({{140, 300}, {220, 300}});
    // Both fingers on one point are 0 apart, a distance that can neither be divided by nor serve
    // as a new base.
    move({kCentre, kCentre});
    move({{140, 300}, {220, 300}});
    EXPECT_EQ(scene->getMapScale(), 1);
    EXPECT_THAT(onScreen(kAtrium), IsAt(kCentre));
}

TEST_F(Gestures, AFingerThatRestsDoesNotRepeatItsLastStep) {
    phone.touch(TouchPhase::Began, {{100, 300}, {200, 300}});
    move({{100, 300}, {240, 300}});
    // Only the first finger is reported. The other rests at 240, so they are 180 apart against the
    // 140 where the pinch began; repeating its last 40 would give 220.
    move({{60, 300}});
    EXPECT_FLOAT_EQ(scene->getMapScale(), 180.0F / 140);
}

class Modes : public LegacyTest {
protected:
    static inline const Point kUser{1444, 1536};

    Modes() {
        startOnSample();
        fix(kUser);
        // The bridge takes off ten degrees, so the heading is 60.
        positioningBridge().onDidCompassUpdated(70);
    }
};

TEST_F(Modes, EachCentresAndTurnsTheMapInItsOwnWay) {
    scene->setPathResult(scene->searchBestPath(MapControlNode::kUserVertexId, 1196));  // It sets out southwards.
    // With heading 60 a heading-up mode turns the map to 360 - 60 = 300. The beam on the screen is
    // heading plus rotation: 60 + 180 = 240 in Navigation, whose rotation follows the path.
    const struct {
        Mode mode;
        bool centresOnUser;
        float rotation;
        float beamOnScreen;
    } cases[] = {
        {Mode::Free, false, 0, 60},         {Mode::CompassFollow, false, 300, 0},
        {Mode::Navigation, true, 180, 240}, {Mode::NavigationHeadingUp, true, 300, 0},
        {Mode::Locate, true, 0, 60},        {Mode::LocateHeadingUp, true, 300, 0},
    };
    const Point elsewhere{1324, 1636};
    for (const auto& [mode, centresOnUser, rotation, beamOnScreen] : cases) {
        const std::string name = "mode" + std::to_string(static_cast<int>(mode));
        SCOPED_TRACE(name);
        // Going back to Free keeps the previous mode from pulling the view off the place looked
        // at.
        scene->setMapMode(Mode::Free);
        lookAt(elsewhere);
        scene->setMapMode(mode);
        phone.play(0.6F);
        phone.picture(name);

        EXPECT_EQ(takeTrace(), "mode0 " + name);
        EXPECT_THAT(onScreen(centresOnUser ? kUser : elsewhere), IsAt(kCentre));
        EXPECT_NEAR(drawnRotation(), rotation, 0.01);
        const float beam = floor().user().getDotNode()->getChildren().back()->getRotation();
        EXPECT_NEAR(shortWayRound(beam + rotation - beamOnScreen), 0, 0.01);
        EXPECT_EQ(node().getCompassButton()->getRotation(), legacy::isHeadingUp(mode) ? 300 : 0);
    }
}

TEST_F(Modes, TheCompassAndATouchLeadFromOneToAnother) {
    const struct {
        int from;
        const char* byCompass;
        const char* byTouch;
    } cases[] = {{0, "mode1", ""},      {1, "mode0", "mode0"}, {2, "mode3", ""}, {3, "mode2", ""},
                 {4, "mode5", "mode0"}, {5, "mode4", "mode0"}, {9, "", ""}};
    for (const auto& [from, byCompass, byTouch] : cases) {
        scene->setMapMode(static_cast<Mode>(from));
        takeTrace();
        // The touch begins on the button and ends far from it, and still counts for the button.
        phone.drag({Phone::centreOf(*node().getCompassButton())}, {{20, 20}}, 2);
        EXPECT_EQ(takeTrace(), byCompass) << from;

        scene->setMapMode(static_cast<Mode>(from));
        takeTrace();
        phone.drag({{20, 20}}, {{40, 20}}, 2);
        EXPECT_EQ(takeTrace(), byTouch) << from;
    }
}

TEST_F(Modes, TheCompassIsPlacedByPixelOffsets) {
    EXPECT_THAT(node().getCompassButton()->getPosition(), IsAt(Vec2(316, 526)));
    scene->setCompassTopOffsetPx(40);
    scene->setCompassRightOffsetPx(20);
    EXPECT_THAT(node().getCompassButton()->getPosition(), IsAt(Vec2(328, 528)));
}

TEST_F(Modes, ATremblingHeadingDoesNotTurnTheMap) {
    scene->setMapMode(Mode::LocateHeadingUp);
    // The change is measured from the heading last applied: 5 degrees from 60 are ignored, 6 are
    // not, though 66 is only 1 beyond 65.
    for (const auto& [heading, rotation] : {std::pair{60, 300}, {65, 300}, {66, 294}}) {
        node().onCompassUpdate(heading);
        phone.play(0.6F);
        EXPECT_NEAR(drawnRotation(), rotation, 0.01);
    }
}

TEST_F(Modes, NavigationReturnsToTheUserAfterAShortPanAndEndsAfterALongOne) {
    MapConfig config;
    config.idleRecentreSeconds = 1;
    scene->setMapConfig(config);
    scene->setMapMode(Mode::Navigation);
    phone.play(0.4F);

    // 50 points keep navigation on, and the view returns after a second of rest; the 70 points
    // further down end it.
    phone.drag({{100, 100}}, {{150, 100}});
    phone.play(0.8F);
    EXPECT_GT(onScreen(kUser).x, kCentre.x + 45);
    phone.play(0.7F);
    EXPECT_THAT(onScreen(kUser), IsAt(kCentre));
    fix({1444, 1600});
    phone.play(0.4F);
    EXPECT_THAT(onScreen({1444, 1600}), IsAt(kCentre));
    EXPECT_EQ(takeTrace(), "mode2");

    phone.drag({{100, 100}}, {{170, 100}});
    EXPECT_EQ(takeTrace(), "mode0");
}

TEST_F(Modes, AGestureTakesOverFromAGlide) {
    scene->locateMe();
    phone.touch(TouchPhase::Began, {{100, 100}});
    // Were the glide still running, it would carry the atrium away from here.
    node().moveMapCoordToScreenPosition(floor().plan().toNode(kAtrium), {50, 60}, 0, false);
    phone.play(0.5F);
    EXPECT_THAT(onScreen(kAtrium), IsAt(Vec2(50, 60)));
}

}  // namespace
}  // namespace LUM::test
