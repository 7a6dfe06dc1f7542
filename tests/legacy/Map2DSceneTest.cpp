/*
 * Checks the legacy scene as its callers see it: what is stored before start, what a second start
 * replaces, who hears which callback and how positioning reports are taken in. Reports enter
 * through the shared bridge, reach the scene's current node and come back as words in the trace.
 * Several tests turn on lifetime: start makes a new node, so a callback or a report may meet one
 * that has been replaced or is gone.
 */
#include <functional>
#include <type_traits>

#include "legacy/LegacyTest.h"
#include "navigation/CoreEngine.h"
#include "support/Venue.h"

namespace LUM::test {
namespace {

// A caller who writes the legacy interface's names gets its six modes, and the engine keeps its three apart.
static_assert(std::is_same_v<decltype(std::declval<Map2DScene&>().getMapMode()), LUM::MapMode>);
static_assert(std::is_same_v<decltype(std::declval<MapControlNode&>().getMapMode()), LUM::MapMode>);
static_assert(std::is_same_v<CoreEngine::MapMode, EngineMapMode>);
static_assert(!std::is_same_v<CoreEngine::MapMode, LUM::MapMode>);

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

class LegacyScene : public LegacyTest {
protected:
    LegacyScene() { venueData().parseJson(Venue{}.floor("A--B").floor("C--D").json()); }

    SPLocationManagerBridge& bridge = positioningBridge();
};

TEST_F(LegacyTest, TheExampleOfTheDocsRuns) {
    loadSample();
    const RefPtr<Map2DScene> map = Map2DScene::create();
    map->setMapScale(1.5F);
    map->setArrivalDestinationCallback([this](const PathResult&) { note("arrived"); });
    map->start();
    stage::director().runScene(map);

    positioningBridge().onDidLocationUpdated(SPLocationManagerBridge::kFix, {1024, 2600, 0, 1});
    map->setPathResult(map->searchBestPath(MapControlNode::kUserVertexId, 1206));
    map->setMapMode(MapMode::Navigation);

    fix({500, 1248});
    phone.frame();
    EXPECT_EQ(takeTrace(), "arrived buzz1");
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(LegacyScene, BeforeStartItOnlyStores) {
    MapConfig config;
    config.showDebugDot = false;
    scene->setMapConfig(config);
    scene->changeMapByIndex(1);
    scene->setFloorControlEnabled(false);
    scene->setMapMode(Mode::Locate);
    phone.show(scene);
    phone.drag({{100, 100}}, {{200, 200}});
    EXPECT_EQ(scene->getMapScale(), 0);
    // The mode is not among the things stored: Locate was asked for and Free remains.
    EXPECT_EQ(scene->getMapMode(), Mode::Free);
    EXPECT_EQ(scene->getCurrentLocation().floor, -1);
    EXPECT_EQ(scene->getProximity().getPointOfInterest().getFloor(), -1);
    EXPECT_TRUE(scene->searchBestPath('A', 'B').empty());

    // The fixture's own start would set a scale; this one shows the default of 3.
    scene->start();
    EXPECT_EQ(scene->getMapScale(), 3);
    EXPECT_EQ(node().getFloorIndex(), 1);
    EXPECT_FALSE(node().getFloorMenu().isVisible());
    EXPECT_FALSE(floor().debugDot().isVisible());
    EXPECT_TRUE(floor().beaconLayer().isVisible());
    EXPECT_EQ(takeTrace(), "");
}

TEST_F(LegacyScene, ASecondStartReplacesTheNode) {
    start();
    // Keeps the replaced node alive to show that what it does is no longer heard: its change to
    // Locate leaves no "mode4" in the trace.
    RefPtr<MapControlNode> first = &node();
    scene->start();
    EXPECT_EQ(scene->getChildren().size(), 1);
    first->setMapMode(Mode::Locate);
    phone.tap(*node().getCompassButton());
    EXPECT_EQ(takeTrace(), "mode1");

    // Destroying the old node must not cut the new one off from the bridge.
    first = nullptr;
    fix({5, 6});
    EXPECT_EQ(scene->getCurrentLocation().y, 6);
}

TEST_F(LegacyScene, TheSceneAndItsNodeHaveEachTheirOwnCopyOfACallback) {
    // Each copy of the lambda carries its own count, which tells the copies apart. The node's
    // counts to 2 while the scene's stays at 0, so after the second start the new node's copy
    // begins at 1 again.
    scene->setDiselectPointOfInterestCallback([this, count = 0]() mutable { note("deselect", ++count); });
    start();
    phone.tap(kCentre);
    phone.tap(kCentre);
    node().setMapModeChangedCallback(noting("node"));
    node().setDiselectPointOfInterestCallback(noting("node"));
    phone.tap(kCentre);
    EXPECT_EQ(takeTrace(), "deselect1 deselect2 node");

    scene->start();
    scene->setMapMode(Mode::Locate);
    phone.tap(kCentre);
    scene->setDiselectPointOfInterestCallback(noting("later"));
    phone.tap(kCentre);
    EXPECT_EQ(takeTrace(), "mode4 mode0 deselect1 later");
}

TEST_F(LegacyScene, NothingReachesANodeThatIsGone) {
    start();
    const Vec2 compass = Phone::centreOf(*node().getCompassButton());
    destroyScene();
    fix({5, 6});
    enterRegion(520);
    bridge.onOutZone({});
    bridge.onDidCompassUpdated(1);
    bridge.onDidGPSLocationUpdated({});
    bridge.onDidTransmissionsUpdated({{"uuid", 1}});
    phone.tap(compass);
    venueData().parseJson(Venue{}.floor("A--B").json());
    EXPECT_EQ(takeTrace(), "");
}

TEST_F(LegacyScene, AnyCallbackMayDestroyTheNode) {
    // Replaces the node while that node is running this very callback, so code that follows a
    // callback must not rely on the node still being there.
    const auto restart = [this](auto&&...) {
        note("restart");
        scene->start();
    };
    scene->setFloorSwitchCallback(restart);
    // Navigating modes pass without a restart, since the last trigger has to enter Navigation
    // before it can arrive.
    scene->setMapModeChangedCallback([&](Mode mode) { legacy::isNavigating(mode) ? void() : restart(); });
    scene->setDiselectPointOfInterestCallback(restart);
    scene->setEntryPointCallBack(restart);
    scene->setProximityEnterRegionCallback(restart);
    scene->setArrivalDestinationCallback(restart);
    const std::function<void()> triggers[] = {
        [&] { phone.tap(*node().getFloorMenu().buttons()[1]); },
        [&] { phone.tap(*node().getCompassButton()); },
        [&] { phone.tap(kCentre); },
        [&] { scene->searchBestPath('C', 'D'); },
        [&] { bridge.onDidLocationUpdated(SPLocationManagerBridge::kEntryPoint, {}); },
        [&] { enterRegion(520); },
        [&] {
            scene->setPathResult(scene->searchBestPath('A', 'B'));
            scene->setMapMode(Mode::Navigation);
            fix({110, 100});
        },
    };
    start();
    for (const auto& trigger : triggers) {
        trigger();
        phone.frame();
        // Each trigger restarts the scene exactly once. The vibration on arrival still comes after
        // the callback that replaced the node.
        EXPECT_THAT(takeTrace(), testing::AnyOf("restart", "restart buzz1"));
    }
}

TEST_F(LegacyScene, ItWorksAgainAfterAnotherSceneHasRun) {
    start();
    fix({300, 300});
    scene->changeMapByIndex(1);
    scene->setMapMode(Mode::Locate);
    // The scene leaves while the change of floor is still under way; back on the phone, only one
    // floor may be drawn and the view has to be on the user.
    phone.show();
    phone.show(scene);
    EXPECT_EQ(floor().getParent()->getChildren().size(), 1);
    EXPECT_THAT(onScreen({300, 300}), IsAt(kCentre));
    fix({400, 300});
    phone.play(0.4F);
    EXPECT_THAT(onScreen({400, 300}), IsAt(kCentre));
}

TEST_F(LegacyScene, EachTypeOfLocationReachesItsCallbacks) {
    start();
    scene->setIndoorLocationUpdate([this](double x, double) { note("x", static_cast<int>(x)); });
    scene->setEntryPathCallBack([this](const SPLocation& at) { note("path", at.floor); });
    scene->setEntryPointCallBack(noting("point"));
    scene->setGPSLocationDetectedCallback([this](double, double y) { note("gps", static_cast<int>(y)); });
    // x equals the type, so storedX tells which report was kept: 11 and 14 are stored, while 12,
    // 13 and 16 only reach the callbacks.
    const struct {
        int type;
        const char* heard;
        float storedX;
    } cases[] = {{11, "x11", 11}, {12, "x12", 11}, {13, "path1 x13", 11}, {14, "x14", 14}, {16, "point x16", 14}};
    for (const auto& [type, heard, storedX] : cases) {
        bridge.onDidLocationUpdated(type, {static_cast<float>(type), 50, 0, kGround});
        EXPECT_EQ(takeTrace(), heard);
        EXPECT_EQ(node().getLocationType(), type);
        EXPECT_EQ(scene->getCurrentLocation().x, storedX);
    }
    // A fix with NaN is dropped whole: no callback hears it, and 14 stays stored.
    fix({NAN, 1});
    bridge.onDidGPSLocationUpdated({1, 2, 0, 0});
    EXPECT_EQ(takeTrace(), "gps2");
    EXPECT_EQ(scene->getCurrentLocation().x, 14);
}

TEST_F(LegacyScene, TheUserIsMarkedOnTheFloorOfTheFix) {
    start();
    EXPECT_FALSE(floor().user().isVisible());
    scene->setMapMode(Mode::Locate);
    EXPECT_FALSE(floor().user().isVisible());
    scene->setMapMode(Mode::Free);
    fix({100, 100});
    fix({200, 100});
    phone.play(0.1F);
    EXPECT_THAT(Phone::centreOf(floor().debugDot()), IsAt(onScreen({200, 100})));
    // The debug dot jumps to the fix and the user's mark glides there: after 0.1 seconds it has
    // gone 33.33 of 100 units.
    EXPECT_THAT(Phone::centreOf(floor().user()), IsAt(onScreen({133.33F, 100})));

    fix({300, 100}, kLevel1);
    EXPECT_FALSE(floor().user().isVisible());
    // Locate does not bring up the floor of the fix; the mark stays hidden until that floor is
    // shown.
    scene->setMapMode(Mode::Locate);
    EXPECT_FALSE(floor().user().isVisible());
    scene->changeMapByIndex(1);
    EXPECT_TRUE(floor().user().isVisible());
    EXPECT_THAT(Phone::centreOf(floor().user()), IsAt(onScreen({300, 100})));
}

TEST_F(LegacyScene, CompassReadingsLoseTenDegrees) {
    start();
    std::vector<double> heard;
    scene->setCompassUpdatedCallback([&](double degrees) { heard.push_back(degrees); });
    // Ten is taken off and whole turns are dropped with the sign kept: 725 gives 715 and then 355,
    // while 5 becomes -5 and stays so. NaN is not passed on.
    for (const double reading : {100.0, 5.0, 0.0, 370.0, 725.0, double{NAN}}) bridge.onDidCompassUpdated(reading);
    EXPECT_EQ(node().getHeading(), 355);
    // A heading given straight to the node has nothing taken off.
    node().onCompassUpdate(123.5F);
    EXPECT_EQ(node().getHeading(), 123.5F);
    EXPECT_THAT(heard, ElementsAre(90, -5, -10, 0, 355));
}

TEST_F(LegacyScene, BeaconsAreRememberedUntilTheFloorChanges) {
    start();
    scene->setiBeaconDetectedCallback(noting("beacons"));
    bridge.onDidTransmissionsUpdated({{"a", 1}, {"b", 2}});
    bridge.onDidTransmissionsUpdated({{"c", 3}});
    EXPECT_EQ(takeTrace(), "beacons beacons");
    // getBeacons holds the latest report alone, while getBeaconNodes gathers a node for each
    // beacon reported until the floor changes.
    EXPECT_EQ(node().getBeacons().size(), 1);
    EXPECT_THAT(node().getBeaconNodes(), ElementsAre(Key(1), Key(2), Key(3)));
    scene->changeMapByIndex(1);
    EXPECT_THAT(node().getBeaconNodes(), IsEmpty());
}

}  // namespace
}  // namespace LUM::test
