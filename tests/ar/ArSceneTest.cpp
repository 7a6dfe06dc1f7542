/*
 * Plays whole AR visits on the fake phone: a trip starts in the map scene, `enter` opens the AR
 * view, and `hold` turns the phone by heading and pitch. The checks read the running scene, the
 * engine and the sensors, and count pixels in screenshots, where clear pixels let the camera image
 * through. A scenario that needs the sample route calls `startTrip` before `enter`; those about
 * incomplete venues do without it.
 */
#include "ArFixture.h"
#include "ar/ArSession.h"
#include "ar/AugmentedRealityScene.h"
#include "mapview/MapScene.h"
#include "support/SampleVenue.h"

namespace LUM::test {
namespace {

using namespace testing;
using stage::Color;
using stage::Rect;

constexpr int kShopOnFirstFloor = 203;
constexpr Color kLineBlue{48, 151, 207, 224};
constexpr Rect kAboveControls{0, 120, 360, 520};

class ArScenario : public ArFixture {
protected:
    static AugmentedRealityScene* scene() {
        // Null while another kind of scene is running.
        return dynamic_cast<AugmentedRealityScene*>(stage::director().getRunningScene());
    }

    void startTrip() {
        phone.loadSampleVenue();
        standAt(SampleVenue::entrance());
        // The map scene has to be shown first, since navigation is started through
        // `MapScene::registered()`.
        phone.show(MapScene::create());
        ASSERT_THAT(engine.searchPathByPOI(-1, kShopOnFirstFloor, 1, BestPathMode::AllPaths), SizeIs(1));
        engine.setShowCurrentPathResult(true);
        MapScene::registered()->startNavigation();
    }

    void enter() {
        ArSession::showAr();
        phone.frame();
    }

    /// `heading` is the map's; a negative pitch looks down.
    void hold(float heading, float pitch) {
        // The engine's heading may differ from the raw reading by an offset. A raw 0 brings that
        // offset out, and it is then subtracted: with an offset of 20, a heading of 140 is sent as
        // 120.
        engine.onCompassUpdate(0);
        engine.onCompassUpdate(heading - engine.getCompassData());
        stage::director().handleAcceleration({0, -1, glm::radians(pitch)});
        phone.play(1);
    }
};

TEST_F(ArScenario, ShowsTheWayOnceAWalkHasCalibratedIt) {
    startTrip();
    enter();
    EXPECT_EQ(scene()->getBottomRecenterMenu()->getTitle(), engine.getPoiName());
    clock.advance(2);
    hold(140, -25);
    // Looking 25 degrees down gives a tilt of -(90 - 25) = -65.
    EXPECT_NEAR(scene()->mapCamera().getCoord().tilt, -65, 0.01);
    // The heading of 140 does not turn the map camera before the calibration.
    EXPECT_EQ(scene()->mapCamera().getCoord().rotation, 0);
    const Screenshot before = phone.picture("before-calibration");
    EXPECT_EQ(before.count(Screenshot::like(kLineBlue)), 0);
    EXPECT_GT(before.count(Screenshot::unlike(stage::color::kClear), kAboveControls), 100) << "arrows";

    // Together with the second played by `hold` this makes 2.1 seconds, the time that the
    // calculator's own tests also allow before they walk.
    phone.play(1.1F);
    for (int step = 1; step <= 3; ++step) {
        const Point start = SampleVenue::entrance();
        // Steps of 2 metres, ending 6 metres from the entrance and so past the five that complete
        // the calibration. `mapScale` turns metres into map units.
        standAt({start.x, start.y - static_cast<float>(2 * step * venueData().mapScale())});
        phone.frame();
    }
    phone.play(1);
    EXPECT_TRUE(sensors.promptIsHidden);
    hold(0, -22);
    const Screenshot after = phone.picture("floor-change");
    EXPECT_TRUE(isNear(after.at({140, 100}), kLineBlue)) << after.at({140, 100});
    EXPECT_TRUE(after.isFilled({0, 400, 60, 240}, stage::color::kClear, 0)) << "the camera shows through";

    sensors.yawDegrees = -30;
    phone.play(1);
    // `std::remainder` folds whole turns away, so a rotation of 330 also counts as -30.
    EXPECT_NEAR(std::remainder(scene()->mapCamera().getCoord().rotation, 360), -30, 0.01);
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(ArScenario, ShowsThePinAheadAndTheClueOnEachEdge) {
    startTrip();
    const Point start = SampleVenue::entrance();
    engine.searchPathByLocation(-1, start.x, start.y - static_cast<float>(15 * venueData().mapScale()), 1, 1,
                                BestPathMode::AllPaths);
    // Set directly, so that no walk is needed before the route shows.
    engine.setCalibrationFinished(true);
    enter();
    hold(0, -20);
    EXPECT_GT(phone.picture("route-ahead").count(Screenshot::like({229, 111, 0}), {130, 460, 100, 120}), 1000);

    const struct {
        const char* name;
        float heading, pitch;
        // The destination lies at heading 0. From 40 the short way back is to the left; from 190
        // it is 170 degrees to the right. The side clues sit 145 either side of the middle, x =
        // 180.
        stage::Vec2 clue;
    } edges[] = {{"clue-left", 40, -15, {35, 468}},
                 {"clue-right", 190, -15, {325, 468}},
                 {"clue-top", 0, -45, {180, 595}},
                 {"clue-bottom", 0, 40, {180, 62}}};
    for (const auto& [name, heading, pitch, clue] : edges) {
        hold(heading, pitch);
        const Rect around{clue.x - 8, clue.y - 8, 16, 16};
        EXPECT_GT(phone.picture(name).count(Screenshot::like({35, 163, 233}, 40), around), 100) << name;
    }
}

TEST_F(ArScenario, FiftyVisitsLeaveNothingRunningAndTheMapWorking) {
    startTrip();
    engine.setCalibrationFinished(true);
    for (int visit = 0; visit < 50; ++visit) {
        // On visits 0, 10, 20, 30 and 40 a second AR scene follows the first, and a single tap
        // must still switch the camera and both sensors off.
        if (visit % 10 == 0) enter();  // One AR scene may follow another.
        enter();
        ASSERT_TRUE(sensors.cameraRuns && sensors.motionRuns && sensors.accelerometerRuns);
        phone.tap({320, 75});
        phone.frame();
        ASSERT_FALSE(sensors.cameraRuns || sensors.motionRuns || sensors.accelerometerRuns);
    }

    const RefPtr<MapScene> map = MapScene::registered();
    EXPECT_EQ(stage::director().getRunningScene(), map.get());
    EXPECT_EQ(map->getBottomRecenterMenu()->getTitle(), engine.getPoiName());
    EXPECT_FALSE(engine.isEnableCompass());
    phone.play(2);
    EXPECT_FALSE(map->getResultPathNode()->isEmpty());
    engine.clearSearchResult();
    // After all the visits, clearing must still reach the map's own route node.
    EXPECT_TRUE(map->getResultPathNode()->isEmpty());
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(ArScenario, AVenueWithoutFloorsGivesOneError) {
    enter();
    // This plays a whole second of frames, and the error must still be logged just once.
    hold(10, -20);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("no floor")));
}

TEST_F(ArScenario, AVenueWithoutAMapScaleGivesOneErrorAndStillShowsTheRoute) {
    venueData().parseJson(Venue{}.floor("A---------B").with(R"("map_scale": 0)").json());
    standAt(Venue::at(0));
    routeBetween('A', 'B');
    engine.setCalibrationFinished(true);
    enter();
    hold(90, -20);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("no map scale")));
    EXPECT_GT(scene()->routeNode().line().getTotalLength(), 0);
    // A scale of 0 gives no distance in metres, and the pin then stays at its plain size.
    EXPECT_EQ(scene()->destinationIcon().pin()->getScale(), 1);
}

}  // namespace
}  // namespace LUM::test
