/*
 * Feeds walks and turns of the phone to the bearing calculator and checks the bearing it arrives
 * at. `start` puts a fresh calculator into a scene and lets time pass; `visit` and `walk` then
 * report positions in metres, a frame for each, and `face` changes the yaw. Until a walk has given
 * a bearing, the compass value of 77 is returned, so a result near it means that nothing was
 * found. The line fit is also tested by itself.
 */
#include "ArFixture.h"
#include "ar/ArSession.h"
#include "ar/BearingCalculator.h"
#include "ar/LeastSquareAlg.h"
#include "mapview/camera/Angles.h"

namespace LUM::test {
namespace {

using namespace testing;
using stage::Vec2;
using Mode = BearingCalculator::CalculationMode;

constexpr float kCompass = 77;

MATCHER_P(Heads, degrees, "") {
    // Compares along the short way round, so that 359.8 matches 0.
    return std::abs(shortWayRound(arg - static_cast<float>(degrees))) < 0.5F;
}

class Calibration : public ArFixture {
protected:
    Calibration() {
        venueData().parseJson(Venue{}.floor("A--B").json());
        engine.onCompassUpdate(kCompass);
    }

    /// With a new calculator, which has had time to tell whether the user walks.
    void start(Mode mode = Mode::LeastSquares) {
        // The old calculator ends only when its last holder lets go: this reference here, and the
        // old scene when `show` replaces it. `getInstance` then makes a new one.
        calculator = nullptr;
        stage::Scene& scene = phone.show();
        standAt({0, 0}, kNoFloor);
        calculator = BearingCalculator::getInstance();
        calculator->setCalculationMode(mode);
        scene.addChild(calculator);
        calculator->startCalibration();
        clock.advance(2);
        phone.play(2.1F);
    }

    /// Metres east and north.
    void visit(const std::vector<Vec2>& places) {
        for (const Vec2 place : places) {
            here = place;
            // North is towards smaller y on the map, so {3, 4} is reported at (103, 96).
            standAt(Venue::at(100 + place.x, 100 - place.y));
            phone.frame();
        }
    }
    void walk(float bearing, int steps, float metresEach) {
        // North turned clockwise by the bearing, then rounded to centimetres: 2 metres at 45
        // degrees become (1.41, 1.41). Walks go on from `here`, so one can follow another.
        const Vec2 step = glm::round(turnClockwise({0, metresEach}, bearing) * 100.0F) / 100.0F;
        for (int i = 0; i < steps; ++i) visit({here + step});
    }
    void face(float yawDegrees) {
        sensors.yawDegrees = yawDegrees;
        phone.frame();
    }

    RefPtr<BearingCalculator> calculator;
    Vec2 here{0};
};

TEST_F(Calibration, EveryModeFindsTheWalkedBearingAndThenFollowsTheYaw) {
    for (const Mode mode : {Mode::TwoSteps, Mode::LeastSquares, Mode::MeanOfWindows, Mode::FirstWindow}) {
        for (const float bearing : {0, 45, 90, 160, 180, 270, 300}) {
            SCOPED_TRACE(formatString("mode %d, bearing %g", static_cast<int>(mode), bearing));
            sensors.yawDegrees = 10;
            start(mode);
            EXPECT_EQ(calculator->getBearing(), kCompass);
            walk(bearing, 18, 2);
            EXPECT_THAT(calculator->getBearing(), Heads(bearing));
            face(-20);
            // Yaw and bearing count in opposite directions: the yaw falls from 10 to -20, and the
            // bearing grows by 30.
            EXPECT_THAT(calculator->getBearing(), Heads(bearing + 30));
        }
    }
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(Calibration, ReportsItsProgressAndFinishesAfterFiveMetres) {
    start();
    visit({{0, 0}, {0.5F, 0}, {2, 0}, {4, 0}});
    EXPECT_FALSE(engine.isCalibrationFinished());
    visit({{6, 0}, {8, 0}});
    // Progress is the distance over 5 metres, so 2 metres give 0.4 and 6 metres 1.2. Six places
    // lead to only four reports.
    EXPECT_THAT(sensors.progress, Pointwise(FloatEq(), {0.0F, 0.4F, 0.8F, 1.2F}));
    EXPECT_TRUE(sensors.promptIsHidden);
    EXPECT_TRUE(engine.isCalibrationFinished());
    EXPECT_THAT(host.takeDebugLines(), Contains("bearing : 90.000000"));
}

TEST_F(Calibration, OnlyFullProgressOrABearingFinishesIt) {
    // Neither a progress just below 1 nor a bearing of 0 finishes the calibration.
    ArSession::calibrationProcessDidUpdate(0.99F);
    ArSession::didCalibrateBearing(0);
    EXPECT_FALSE(engine.isCalibrationFinished() || sensors.promptIsHidden);
    ArSession::calibrationProcessDidUpdate(1);
    EXPECT_TRUE(engine.isCalibrationFinished());
}

TEST_F(Calibration, PositionsThatDriftWhileTheUserStandsAreNoSteps) {
    sensors.verticalAcceleration = 0.1;
    start();
    walk(45, 8, 2);
    // The positions moved 16 metres, but without the acceleration of a walk none of it counts.
    EXPECT_EQ(calculator->getTotalDistance(), 0);
}

TEST_F(Calibration, ATurnStartsItAgainButTheWrapOfTheYawDoesNot) {
    sensors.yawDegrees = 150;
    start();
    walk(90, 3, 2);
    // A turn of 29 degrees, from 150 to 179, is enough to discard the steps so far.
    face(179);
    walk(90, 1, 2);
    EXPECT_EQ(calculator->getTotalDistance(), 0);

    walk(90, 2, 2);
    // From 179 to -179 is a turn of only 2 degrees. The steps are kept, and the bearing of 90
    // becomes 88.
    face(-179);
    walk(90, 2, 2);
    EXPECT_THAT(calculator->getBearing(), Heads(88));
}

TEST_F(Calibration, AnOutlierIsDroppedAndAScatterThrownAway) {
    start();
    // These points zigzag too much for any line, so the steps are discarded along with the
    // distance.
    visit({{0, 0}, {1, 3}, {2, -3}, {3, 3}, {6, 0}});
    EXPECT_EQ(calculator->getBearingRecordCount(), 0);
    EXPECT_EQ(calculator->getTotalDistance(), 0);

    // Without {1.5, 4} the points lie on y = x, which is a bearing of 45.
    visit({{0, 0}, {1, 1}, {1.5F, 4}, {3, 3}, {4, 4}});
    EXPECT_THAT(calculator->getBearing(), Heads(45));
}

TEST_F(Calibration, AFitStandsWhenItsOutlierWasTheLastStep) {
    start();
    visit({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {2.5F, 5}});
    ASSERT_THAT(calculator->getBearing(), Heads(45));
    // The yaw falls by 45, which takes the bearing from 45 to 90, and the walk that follows agrees
    // with it.
    face(-45);
    walk(90, 3, 2);
    EXPECT_THAT(calculator->getBearing(), Heads(90));
}

TEST_F(Calibration, TheWindowsAllowForATurnOnce) {
    for (const Mode mode : {Mode::MeanOfWindows, Mode::FirstWindow}) {
        sensors.yawDegrees = 0;
        start(mode);
        walk(0, 6, 6);
        face(-90);
        for (int step = 0; step < 5; ++step) {
            walk(90, 1, 6);
            // The windows walked at bearing 0 must be turned by 90 once. Turning them again at a
            // later step would pull the result towards 180.
            EXPECT_THAT(calculator->getBearing(), Heads(90)) << step;
        }
    }
}

TEST_F(Calibration, TheCompassCountsAsMuchAsASingleWindow) {
    start(Mode::MeanOfWindows);
    walk(0, 3, 6);
    // One window at 0 and the compass at 77 average to 38.5.
    EXPECT_THAT(calculator->getBearing(), Heads(kCompass / 2));
}

TEST_F(Calibration, RestsOutsideTheSceneAndEndsWithItsLastHolder) {
    start();
    // The new scene does not contain the calculator, so the walk below leaves no record, although
    // the test still holds it.
    phone.show();
    walk(90, 5, 2);
    EXPECT_EQ(calculator->getBearingRecordCount(), 0);
    phone.show().addChild(calculator);
    walk(90, 5, 2);
    EXPECT_EQ(BearingCalculator::getInstance()->getBearingRecordCount(), 1);

    calculator = nullptr;
    phone.show();
    EXPECT_FALSE(sensors.motionRuns);
    EXPECT_EQ(BearingCalculator::getInstance()->getBearingRecordCount(), 0);
}

TEST(LeastSquareAlg, FitsTheFirstPointsUnlessTheyStandOnOneX) {
    double slope = 0, intercept = 0, r = 0;
    // Only three points count, so (50, 0) is ignored. Both means are 2, the products of the
    // deviations sum to 1 and the squares to 2 each, giving slope 0.5, intercept 1 and r 0.5.
    EXPECT_EQ(LeastSquareAlg::linreg(3, {1, 2, 3, 50}, {1, 3, 2, 0}, slope, intercept, &r), 0);
    EXPECT_THAT((std::vector{slope, intercept, r}), Pointwise(DoubleEq(), {0.5, 1.0, 0.5}));
    // 0.1 has no exact binary form, so the computed spread in x need not be a plain 0, yet the
    // points must be refused and the results zeroed.
    EXPECT_EQ(LeastSquareAlg::linreg(3, {0.1, 0.1, 0.1}, {1, 2, 3}, slope, intercept, &r), 1);
    EXPECT_THAT((std::vector{slope, intercept, r}), Each(0));
}

}  // namespace
}  // namespace LUM::test
