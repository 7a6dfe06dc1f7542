/*
 * Plays whole user stories on the map scene: browsing, following, choosing a place, previewing and
 * walking a trip, and coping with unusable floors. A test feeds positions to the engine, opens a
 * scene on a simulated phone, touches it, lets time pass, and then reads the picture, the scene's
 * state and the calls recorded by the hosts. Placing the user before the scene opens makes it
 * start by following; without a user it starts by browsing. The fixture borrows the engine and
 * does not own it, so settings made there need care.
 */
#include <gmock/gmock.h>

#include "mapview/MapScene.h"
#include "mapview/OverviewFit.h"
#include "navigation/CoreEngine.h"
#include "route/VertexMap.h"
#include "stage/text/TextCounters.h"
#include "support/LogRecorder.h"
#include "support/ManualClock.h"
#include "support/RecordingHost.h"
#include "support/SampleVenue.h"
#include "support/Venue.h"
#include "support/view/HostTexts.h"
#include "support/view/Phone.h"
#include "support/view/RecordingMapHost.h"

namespace LUM::test {
namespace {

using namespace testing;
using stage::Color;
using stage::Rect;
using stage::Vec2;

constexpr int kGround = 1, kFirstFloor = 2, kStation = 4;
constexpr int kGoldenHen = 121, kTrains = 401, kShopOnFirstFloor = 203;
constexpr Vec2 kCentre{180, 320};
constexpr Color kRouteBlue{154, 198, 220};
constexpr Color kPinOrange{229, 111, 0};
constexpr Color kGoGreen{111, 179, 129};

class MapScenario : public Test {
protected:
    MapScenario() {
        useRealHostTexts();
        phone.loadSampleVenue();
    }
    // The engine outlives the fixture, so it must let go of the scene before the members are
    // destroyed.
    ~MapScenario() override { engine.setMapSceneReference(nullptr); }

    void open() {
        scene = MapScene::create();
        phone.show(scene);
        settle();
    }
    /// Long enough for a pass of the scene, the camera's glide and the images' fades.
    void settle() { phone.play(1.5F); }

    void standAt(Point p, int floor = kGround) {
        engine.onIndoorLocationUpdate(BeaconType::Ordinary, {p.x, p.y, 0, floor});
    }
    // Needs a shown floor, as the conversion runs through that floor's tile map.
    Vec2 onScreen(Vec2 position) const {
        return scene->parts().floors.shown()->tileMap->convertToWorldSpace(
            scene->convertPointToMapCoordinate(position));
    }
    Vec2 onScreen(const Vertex& vertex) const { return onScreen(Vec2(vertex.x, vertex.y)); }

    // Tests place the user before calling this, since the route starts there. A failed ASSERT
    // leaves this helper but not the calling test, which then goes on without an overview.
    void showOverviewOf(int poiId) {
        ASSERT_THAT(engine.searchPathByPOI(-1, poiId, 1, BestPathMode::AllPaths), SizeIs(1));
        engine.setShowCurrentPathResult(true);
        engine.setPreviewModeEnabled(false);
        scene->showOverViewMode(180, 350, 360, 540, -1, -1, true, true, -1);
        settle();
    }

    /// Reports each node of the route and the middle of each step, until `isDone`.
    void walk(const std::function<bool()>& isDone) {
        // Walks along a copy, because the engine's route may change or be cleared on the way. A
        // middle point is reported only between two nodes of the same floor, and not after a
        // vertex without a positive id, such as the user's own. Each call begins at the first node
        // of the route the engine holds at that time.
        for (const PathNode& node : PathResult(engine.getPathResult()).nodes) {
            if (node.previous && node.previous->id > 0 && node.previous->mapId == node.current->mapId) {
                standAt({(node.previous->x + node.current->x) / 2, (node.previous->y + node.current->y) / 2},
                        node.current->mapId);
            }
            standAt(node.current->position(), node.current->mapId);
            phone.play(0.2F);
            if (isDone()) return settle();
        }
        FAIL() << "the route has ended";
    }

    /// The route's line lies over every node of the shown floor that the window shows.
    void expectRouteOnItsNodes(const Screenshot& picture) const {
        int checked = 0;
        for (const PathNode& node : engine.getPathResult().nodes) {
            const Vec2 at = onScreen(*node.current);
            // Nodes on other floors or outside the middle of the window are passed over, as
            // controls may cover the line near the edges. A node counts when a square of 12 by 12
            // around it holds some of the route's colour, and three such nodes are enough.
            if (node.current->mapId != scene->getCurrentFloorId() || !Rect{90, 140, 200, 480}.contains(at)) continue;
            checked += picture.count(Screenshot::like(kRouteBlue), {at.x - 6, at.y - 6, 12, 12}) > 0;
        }
        EXPECT_GE(checked, 3);
    }

    // Made from two opposite corners, so it fits a node that is not rotated.
    static Rect boxOf(const stage::Node& node) {
        const Vec2 low = node.convertToWorldSpace({0, 0});
        const Vec2 size = node.convertToWorldSpace(node.getContentSize().toVec2()) - low;
        return {low.x, low.y, size.x, size.y};
    }

    CoreEngine& engine = coreEngine();
    ManualClock clock{SampleVenue::day() + " 12:00:00"};
    LogRecorder log;
    RecordingHost host;
    RecordingMapHost mapHost;
    Phone phone;
    // Declared last and so released first, while the phone and the recording hosts still exist.
    RefPtr<MapScene> scene;
};

TEST_F(MapScenario, BrowsesPinchesAndRotates) {
    int readyCalls = 0;
    engine.mapSceneInitFinishCallback = [&] { ++readyCalls; };
    engine.setEnableCompassVersion(true);
    open();
    EXPECT_EQ(readyCalls, 1);
    EXPECT_EQ(engine.getMapMode(), EngineMapMode::Browse) << "there is nobody to follow";
    const Data::Map& ground = *venueData().findMap(kGround);
    const Vec2 home(ground.getMapDefaultLocationX(), ground.getMapDefaultLocationY());
    EXPECT_LT(glm::distance(onScreen(home), kCentre), 1);
    const Screenshot browsing = phone.picture("browse");
    EXPECT_GT(browsing.count(Screenshot::like(stage::color::kWhite)), 30'000) << "corridors";
    EXPECT_GT(browsing.count(Screenshot::like(stage::color::kBlack, 60)), 500) << "names";

    // The fingers move from 80 to about 161 units apart, which doubles the scale, and turn by
    // about 30 degrees. The limits below are set well under these values.
    phone.drag({{140, 320}, {220, 320}}, {{110, 280}, {250, 360}}, 20);
    settle();
    EXPECT_GT(scene->getMapCoord().scale, ground.getMapZoomDefault() * 1.3);
    EXPECT_LT(scene->getMapCoord().rotation, -10);
    phone.picture("pinched");

    phone.tap(scene->parts().compass.button());
    phone.play(2.5F);
    EXPECT_NEAR(scene->getMapCoord().rotation, 0, 0.01);
    EXPECT_FALSE(scene->parts().compass.button().isVisible());
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(MapScenario, FollowsTheUserUntilTheMapIsDraggedOrAnotherFloorChosen) {
    standAt({1024, 1900}, kFirstFloor);
    open();
    EXPECT_EQ(scene->getCurrentFloorId(), kFirstFloor);
    EXPECT_LT(glm::distance(onScreen(*engine.getCurrentLocationVertex()), kCentre), 80);
    phone.picture("following");

    // The button at index 2 belongs to the floor with id 3, while the host is told the index.
    phone.tap(*scene->getFloorMenu()->getFloorButtons()[2]);
    settle();
    EXPECT_EQ(scene->getCurrentFloorId(), 3);
    EXPECT_EQ(engine.getMapMode(), EngineMapMode::Browse);
    EXPECT_THAT(mapHost.takeCalls(), ElementsAre("onFloorChange 2"));
    phone.picture("other-floor");

    phone.tap(scene->parts().locateMe.button());
    settle();
    EXPECT_EQ(scene->getCurrentFloorId(), kFirstFloor);
    phone.drag({kCentre}, {kCentre + Vec2(0, 120)});
    EXPECT_EQ(engine.getMapMode(), EngineMapMode::Browse);
}

TEST_F(MapScenario, ACrossZoomDropsOtherRequestsAndLeavesOneFloorInPlace) {
    open();
    const Vec2 before = onScreen(Vec2(1024, 1536));
    for (const int floor : {3, kFirstFloor}) {
        scene->setCurrentFloorById(floor, true);
        // This request comes while the zoom to the other floor is running and has to be dropped.
        // Halfway through, both floors hang in the container; afterwards the old one must be gone
        // and the same place must lie where it was.
        scene->setCurrentFloorById(kGround, false);
        phone.play(0.2F);
        EXPECT_THAT(scene->parts().camera->getContainerNode()->getChildren(), SizeIs(2));
        settle();
        EXPECT_EQ(scene->getCurrentFloorId(), floor);
        EXPECT_THAT(scene->parts().camera->getContainerNode()->getChildren(), SizeIs(1));
        EXPECT_LT(glm::distance(onScreen(Vec2(1024, 1536)), before), 1);
    }
}

TEST_F(MapScenario, ATapOrALongPressOffersAPlaceForSharing) {
    open();
    const Data::POI& poi = *venueData().findPoi(kGoldenHen);
    phone.tap(onScreen(Vec2(poi.x, poi.y)));
    settle();
    EXPECT_EQ(scene->getBottomShareMenu()->getDisplayName(), "Golden Hen");
    EXPECT_FALSE(mapHost.quickPickVisible);
    phone.picture("selected");

    standAt(SampleVenue::entrance());
    phone.press(onScreen(Vec2(1024, 2000)), 1.1F);
    settle();
    EXPECT_EQ(scene->getBottomShareMenu()->getDisplayName(), "Dropped pin");
    const Vec2 pin = onScreen(Vec2(1024, 2000));
    // The pin stands on the pressed place, so its colour is looked for in a box that starts there
    // and reaches 40 units up.
    EXPECT_GT(phone.picture("dropped-pin").count(Screenshot::like(kPinOrange), {pin.x - 15, pin.y, 30, 40}), 500);
    const Rect navigate = boxOf(scene->getBottomShareMenu()->getNavigateItem());
    EXPECT_GE(boxOf(scene->parts().locateMe.button()).y, navigate.y + navigate.height);

    // Empties the record, so that the call checked below can only come from the navigate button.
    host.takeCalls();
    phone.tap(scene->getBottomShareMenu()->getNavigateItem());
    EXPECT_THAT(host.takeCalls(), Contains(StartsWith("overviewWithLocation 1024 2000 1")));
}

TEST_F(MapScenario, ShowsPreviewsAndGuidesATripOverTwoFloors) {
    standAt(SampleVenue::entrance());
    open();
    showOverviewOf(kShopOnFirstFloor);
    // The overview opens on the destination's floor although the user stands on the ground floor.
    // The menu is cut down to the two floors that the route touches.
    EXPECT_EQ(scene->getCurrentFloorId(), kFirstFloor);
    EXPECT_THAT(scene->getFloorMenu()->getFloorButtons(), SizeIs(2));
    const Screenshot overview = phone.picture("overview");
    expectRouteOnItsNodes(overview);
    const Rect go = boxOf(*scene->getNavigateButton());
    EXPECT_GT(overview.count(Screenshot::like(kGoGreen), go), 3000);
    EXPECT_GE(boxOf(scene->parts().locateMe.button()).y, go.y + go.height);

    ASSERT_THAT(scene->getResultPathNode()->getFloorSwitchingNodes(), SizeIs(1));
    // The sign where the route changes floors leads to the other end of that change, here down to
    // the ground floor.
    phone.tap(*scene->getResultPathNode()->getFloorSwitchingNodes()[0]);
    settle();
    EXPECT_EQ(scene->getCurrentFloorId(), kGround);
    expectRouteOnItsNodes(phone.picture("overview-ground"));

    scene->resetBottomPreviewMenu();
    settle();
    phone.tap(scene->getBottomPreviewMenu()->getPreviewItem());
    EXPECT_EQ(scene->getCurrentFloorId(), kGround);
    phone.tap(scene->getBottomPreviewMenu()->getNextItem());
    settle();
    EXPECT_EQ(scene->getCurrentFloorId(), kFirstFloor);
    phone.picture("step-preview");

    host.takeEvents();
    // Starting the trip goes back to the user's floor, whatever floor the preview had reached.
    phone.tap(*scene->getNavigateButton());
    settle();
    EXPECT_THAT(host.takeEvents(), Contains(StartsWith("Wayrex > Go")));
    EXPECT_EQ(scene->getCurrentFloorId(), kGround);
    expectRouteOnItsNodes(phone.picture("go"));

    walk([&] { return scene->getCurrentFloorId() == kFirstFloor; });
    phone.picture("walking");
    // Drops the vibrations of the first walk, so that the two counted below belong to the walk up
    // to the arrival.
    host.takeCalls();
    walk([&] { return engine.getCurrentNavitaionStep() == NavigationStep::Arrived; });
    EXPECT_EQ(scene->getBottomRecenterMenu()->getSubtitle(), "You have arrived");
    EXPECT_THAT(host.takeCalls(), Contains(StartsWith("vibrate")).Times(2));
    EXPECT_TRUE(scene->getResultPathNode()->isEmpty());
    EXPECT_GT(phone.picture("arrived").count(Screenshot::like(kPinOrange)), 500);
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(MapScenario, TheFloorMenuMarksNoFloorThatIsNotShown) {
    constexpr int kCinema = 301;
    standAt({1024, 1900}, kFirstFloor);
    open();
    ASSERT_THAT(engine.searchPathByPOI(-1, kCinema, 1, BestPathMode::AllPaths), SizeIs(1));
    engine.setMapMode(EngineMapMode::Browse);
    // The route runs from the first floor to the cinema's, so the ground floor shown here is not
    // on it. The menu then has two buttons and neither may be marked; the mark of the shown floor
    // is a disabled button.
    scene->setCurrentFloorById(kGround, false);
    scene->showOverViewMode(180, 350, 360, 540, -1, -1, false, true, -1);
    settle();
    ASSERT_EQ(scene->getCurrentFloorId(), kGround);
    ASSERT_THAT(scene->getFloorMenu()->getFloorButtons(), SizeIs(2));
    for (const auto& button : scene->getFloorMenu()->getFloorButtons()) EXPECT_TRUE(button->isEnabled());

    scene->hideOverViewMode();
    scene->setCurrentFloorById(3, false);
    // Floor 3 was shown just before the station, so its button is the one to carry the mark.
    scene->setCurrentFloorById(kStation, false);
    scene->configCustomFloorControl(true);
    const auto& buttons = scene->getFloorMenu()->getFloorButtons();
    EXPECT_TRUE(buttons[0]->isEnabled());
    EXPECT_FALSE(buttons[1]->isEnabled()) << "the floor that led to the station";
}

TEST_F(MapScenario, BackFromAPreviewWithoutStepsTheShownFloorIsFramed) {
    open();
    // Moves the map off its default first; otherwise the checks below would pass without anything
    // being framed again.
    MapScene::Coord away = scene->getMapCoord();
    away.scale *= 2;
    away.location += Vec2(200, 100);
    scene->setMapCoord(away);
    settle();
    engine.setEnableOverViewMode(true);
    scene->resetBottomPreviewMenu();
    settle();
    const Data::Map& ground = *venueData().findMap(kGround);
    EXPECT_FLOAT_EQ(scene->getMapCoord().scale, static_cast<float>(ground.getMapZoomDefault()));
    EXPECT_LT(glm::distance(onScreen(Vec2(ground.getMapDefaultLocationX(), ground.getMapDefaultLocationY())), kCentre),
              1);
}

TEST_F(MapScenario, ThePinStaysUprightOnAFlatMap) {
    standAt(SampleVenue::entrance());
    open();
    showOverviewOf(kGoldenHen);
    engine.setMapMode(EngineMapMode::Navigation);  // Asks for a tilt, which the map does not show.
    phone.play(0.2F);
    // Makes sure that a tilt was really asked for, as the upright pin would prove nothing without
    // it.
    ASSERT_LT(scene->getMapCoord().tilt, 0);
    EXPECT_EQ(scene->getResultPathNode()->getDestinationPin()->getRotationX(), 0);
}

TEST_F(MapScenario, JumpsToAStaticMapAndLeavesItWithTheTrip) {
    standAt({1444, 1536});
    open();
    ASSERT_THAT(engine.searchPathByPOI(-1, kTrains, 1, BestPathMode::AllPaths), SizeIs(1));
    engine.setShowCurrentPathResult(true);
    scene->showOverViewMode(180, 350, 360, 540, -1, -1, true, true, -1);
    settle();
    scene->navigateButtonPressed();
    walk([&] { return scene->getCurrentFloorId() == kStation; });
    EXPECT_GT(phone.picture("static-map").count(Screenshot::like(kPinOrange)), 3000);

    // With the search result gone nothing holds the map at the station, and it returns to the
    // ground floor.
    engine.clearSearchResult();
    engine.setMapMode(EngineMapMode::Browse);
    settle();
    EXPECT_EQ(scene->getCurrentFloorId(), kGround);
}

TEST_F(MapScenario, ShowsGiftBoxesAndFollowsALanguageChange) {
    engine.reloadAllGiftBox();
    standAt({1024, 2300});
    open();
    scene->forceSelect(180, 320, -1, 1024, 2388, kGround);
    settle();
    MapScene::Coord closer = scene->getMapCoord();
    closer.scale = 0.8F;
    scene->setMapCoord(closer);
    settle();
    phone.picture("gift-box");
    phone.tap(onScreen(Vec2(1024, 2388)));
    EXPECT_THAT(mapHost.takeCalls(), ElementsAre("didGiftboxPress 1 near 1"));

    engine.setLangId(2);
    showOverviewOf(kGoldenHen);
    phone.picture("chinese");
    const auto* goImage = dynamic_cast<stage::Sprite*>(scene->getNavigateButton()->getLooks().normal.get());
    // Compares the textures themselves: the button has to use the same cached image as a sprite
    // newly made from that name.
    EXPECT_EQ(goImage->getTexture(), stage::Sprite::create("btn_go_cn@2x.png").get()->getTexture());
}

TEST_F(MapScenario, DrawsFromTheCacheWhenTheServerIsGone) {
    open();
    const Screenshot online = phone.picture();
    phone.stopServer();
    // The phone, the fixture and the engine each give up the first scene, so the second has to
    // build its map anew with nothing but the cache to draw from.
    phone.show();
    scene = nullptr;
    engine.setMapSceneReference(nullptr);

    open();
    EXPECT_TRUE(phone.picture("offline") == online);
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(MapScenario, AStillFrameShapesNoTextAndRebuildsNoRoute) {
    standAt(SampleVenue::entrance());
    open();
    showOverviewOf(kGoldenHen);
    // Both counters have to stand still over three seconds in which nothing changes; a difference
    // means that work is repeated in each frame.
    const auto work = [&] {
        return std::pair(stage::textCounters().shapings, scene->getResultPathNode()->getRebuildCount());
    };
    const auto before = work();
    phone.play(3);
    EXPECT_EQ(work(), before);
}

TEST_F(MapScenario, ADyingSceneLeavesItsSuccessorsHooks) {
    open();
    // Keeps the first scene alive until the second has set its hooks in the engine. Its
    // destruction then comes last and must not clear what now belongs to the second, so the jump
    // below has to move the new scene.
    RefPtr<MapScene> first = std::exchange(scene, nullptr);
    open();
    first = nullptr;
    EXPECT_TRUE(engine.clearSearchResultCallback);
    engine.jumpToStaticMapCallback(kStation);
    EXPECT_EQ(scene->getCurrentFloorId(), kStation);
}

TEST_F(MapScenario, BadFloorsLeaveTheBackgroundAndTheControls) {
    // Each case spoils the floor data in its own way: no floor, a tile size of zero to divide by,
    // a size that asks for about 20 trillion tiles and so exceeds 32 bits, and a malformed colour
    // with a negative zoom. `shownId` is the floor the scene still settles on.
    const struct {
        const char* floors;
        const char* error;
        int shownId;
    } cases[] = {
        {"", "no floor", kNoFloor},
        {R"({"id": 0, "width": 512, "height": 512, "tile_size": 0, "background_color": ""})", "tile size", 0},
        {R"({"id": 5, "width": 2000000000, "height": 9999, "tile_size": 1, "background_color": ""})", "tiles", 5},
        {R"({"id": 6, "tile_size": 8, "background_color": "#12", "zoom_default": -1})", "colour", 6},
    };
    for (const auto& [floors, error, shownId] : cases) {
        venueData().parseJson(std::string(R"({"maps": [)") + floors + "]}");
        open();
        // Neither the index 7, which no case has, nor the negative zoom may disturb the scene. As
        // the last error is compared below, these calls must not log an unrelated one after it.
        scene->setCurrentFloorIndex(7, true);
        scene->setMapDefaultZoomAndXY(-1);
        phone.drag({kCentre}, {kCentre + Vec2(50, 50)});
        EXPECT_EQ(scene->getCurrentFloorId(), shownId);
        EXPECT_GT(scene->getMapCoord().scale, 0);
        EXPECT_THAT(log.errors().back(), HasSubstr(error));
        EXPECT_TRUE(phone.picture().isFilled({100, 300, 100, 100}, stage::color::kWhite)) << floors;
        phone.tap(scene->getBottomShareMenu()->getShareListItem());
        EXPECT_THAT(mapHost.takeCalls(), ElementsAre("showShareList"));
    }
}

TEST_F(MapScenario, TheDebugDisplayIsBuiltWhenFirstShownAndMeasuresToThePressedDot) {
    standAt({1024, 2000});
    open();
    const DebugDisplay& display = *scene->parts().floors.shown()->debugDisplay;
    EXPECT_THAT(display.getChildren(), IsEmpty());

    // The configuration is a copy, so the change takes effect only when it is handed back.
    CoreEngine::Config config = engine.getConfig();
    config.debugEnable = true;
    engine.setConfig(config);
    SPBeacon heard("", 102);
    heard.rssi = -70;
    heard.distance = 2.26;
    engine.setBeacons({heard});
    phone.press(onScreen(Vec2(1024, 1800)), 0.7F);
    settle();
    // The pressed place lies 200 units from the user, so 20 units of this venue make a metre. The
    // beacon's distance of 2.26 is shown rounded to 2.3.
    EXPECT_EQ(scene->parts().floors.debugLabel()->getString(), "10.00m");
    EXPECT_THAT(display.findBeaconNode(102)->getInfoLabel().getString(), EndsWith("\n102\n-70(2.3)"));
    EXPECT_TRUE(display.findBeaconNode(102)->isEnable());
    phone.picture("debug");
}

TEST(OverviewFit, BoxesOneStayAndAlwaysGivesAUsableScale) {
    // With 10 units to a character, A and B lie 30 apart and E and F 60, on the same floor but in
    // separate stays; C and D between them are on floor 2.
    const Venue venue = Venue{}.floor("A--B  E-----F").floor("   C--D").lift('B', 'C').lift('D', 'E');
    const VertexMap graph(venue.nodes(), venue.paths());
    const PathResult route = graph.searchPath('A', 'F', 1);
    const Vec2 destination(220, 140);

    // The destination at (220, 140) is left out on floor 2, whose box keeps a height of 0. On
    // floor 1 it adds 40 to the height. Naming E picks the stay from E to F, 60 wide, while the
    // unknown Z gives the whole floor from A to F, 120 wide.
    EXPECT_EQ(boxAroundRoute(route, 2, -1, destination)->size, Vec2(30, 0));
    EXPECT_EQ(boxAroundRoute(route, 1, 'E', destination)->size, Vec2(60, 40));
    EXPECT_EQ(boxAroundRoute(route, 1, 'Z', destination)->size, Vec2(120, 40));
    EXPECT_FALSE(boxAroundRoute(route, 3, -1, destination));

    EXPECT_EQ(scaleToFit({{0, 0}, {400, 100}}, {300, 300}, 2, 5), 1);
    // A box without size would mean dividing by zero; the result is the upper limit 5 instead.
    // Windows that are too small, negative or not a number must still give a scale above zero.
    EXPECT_EQ(scaleToFit({{0, 0}, {0, 0}}, {300, 300}, 2, 5), 5);
    for (const float side : {50.0F, -1.0F, NAN}) EXPECT_GT(scaleToFit({{0, 0}, {400, 100}}, {side, side}, 2, 5), 0);
}

}  // namespace
}  // namespace LUM::test
