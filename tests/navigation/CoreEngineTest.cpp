/*
 * Drives the one CoreEngine with position fixes, searches and mode changes and compares what it
 * tells a recording map view and a recording host with lists of expected lines. Taking the calls
 * starts a new list, so some tests first take and drop those of their set-up. Engine and
 * DataManager are singletons; tests that need them untouched run in a process of their own.
 */
#include <cmath>

#include "EngineFixture.h"
#include "base/Notifications.h"
#include "support/FreshProcess.h"

namespace LUM::test {
namespace {

using Engine = EngineFixture;

// Ends in a comma because poi() puts it in front of the id. A column or row is 10 units, so (3, 1)
// becomes x 130 and y 110.
std::string placedAt(float column, float row = 0) {
    return formatString(R"("x":%g,"y":%g,)", Venue::at(column, row).x, Venue::at(column, row).y);
}

TEST(EngineLanguage, IsAnnouncedToObserversThatAskTheEngine) {
    expectInFreshProcess([] {
        std::vector<int> heard;
        const auto subscription =
            Notifications::observe("LANG_CHANGE", [&] { heard.push_back(CoreEngine::getInstance()->getLangId()); });
        CoreEngine::getInstance()->setLangId(2);
        // Only 2 is set here; 1 was announced before that. The observer calls getInstance() during
        // each announcement, so the engine has to be reachable by then.
        EXPECT_THAT(heard, ElementsAre(1, 2));
        EXPECT_EQ(LocalizationManager::getInstance()->getServerLocalizedString({{1, "one"}, {2, "two"}}), "two");
    });
}

TEST(Hooks, AnOwnerEmptiesOnlyItsOwn) {
    Hook<> hook;
    const int older = 0;
    const int newer = 0;
    hook.set(&older, [] {});
    hook.set(&newer, [] {});
    // The newer owner has replaced the older one, whose clean-up must leave the hook alone. Owners
    // are told apart by address, so two ints of equal value will do.
    hook.clearIfOwnedBy(&older);
    EXPECT_TRUE(hook);
    hook.clearIfOwnedBy(&newer);
    EXPECT_FALSE(hook);
}

TEST(Hooks, ACopyCountsForItself) {
    std::vector<int> counts;
    Hook<> original;
    original = [&counts, count = 0]() mutable { counts.push_back(++count); };
    original();
    const Hook<> copy = original;
    copy();
    copy();
    original();
    // The copy takes over the counter as it stands, at 1, and goes on to 2 and 3 by itself; the
    // original's next call still gives 2.
    EXPECT_THAT(counts, ElementsAre(1, 2, 3, 2));
}

TEST_F(Engine, IsSafeBeforeTheFirstVenueAndReportsItOnce) {
    expectInFreshProcess([this] {
        struct : CoreEngine::Callback {
            void onEngineInitialDone() override { ++count; }
            int count = 0;
        } callback;
        engine.setCallback(&callback);

        go();
        fix(1, 0, 1, BeaconType::Lift);
        EXPECT_EQ(toPoi(1), "");
        EXPECT_EQ(toPlace(1), "");
        engine.reroute(true);
        engine.onSelectedMapLocation({5, 6});
        engine.checkIfNeedToShowPOIPush();
        engine.setMapMode(EngineMapMode::Browse);
        EXPECT_TRUE(CoreEngine::hasCurrentLocation());

        for (int i = 0; i < 2; ++i) load(Venue{}.floor("A--B").with(pois({poi(1, "B")})));
        EXPECT_EQ(callback.count, 1);
        fix(1);
        EXPECT_EQ(toPoi(1), "*B");
        // The callback is a local variable and the engine holds its address, so it is withdrawn
        // before the variable goes.
        engine.setCallback(nullptr);
    });
}

TEST_F(Engine, ListenersHearEveryModeAndMayChangeThings) {
    Lines heard;
    const auto listen = [&](const char* name, std::function<void(EngineMapMode)> reaction = {}) {
        engine.addMapModeChangedCallback(name, [&heard, name, reaction](EngineMapMode mode) {
            heard.push_back(formatString("%s%d", name, static_cast<int>(mode)));
            if (reaction) reaction(mode);
        });
    };
    const char* removed = "b";
    listen("a", [&](EngineMapMode mode) {
        engine.removeMapModeChangedCallback(removed);
        if (mode == EngineMapMode::Navigation) engine.setMapMode(EngineMapMode::Browse);
    });
    listen(removed);
    listen("c");
    engine.setMapMode(EngineMapMode::FollowMe);
    go();
    engine.resetEngine();
    go();
    // Listener a removes b during the first round, so b hears nothing. On Navigation (1) it
    // switches to Browse (0): that inner round reaches a and c, and the outer one then stops, so c
    // is spared the outdated 1. resetEngine() drops the listeners, which makes the last go()
    // silent.
    EXPECT_THAT(heard, ElementsAre("a2", "c2", "a1", "a0", "c0"));
}

TEST_F(Engine, EnteringNavigationAgainSetsItUpAgain) {
    load(Venue{}.floor("A-------B").with(pois({poi(1, "B")})));
    fix(1);
    toPoi(1);
    // Drops the calls of the set-up. Of the two go() below, the second does not change the mode
    // and yet has to repeat everything.
    view->takeCalls();
    go();
    go();
    EXPECT_THAT(view->takeCalls(), ElementsAre("camera 0.3 -45", "step", "camera 0.3 -45", "step"));
}

TEST_F(Engine, AnswersTheSmallQuestionsOfTheViews) {
    load(Venue{}.floor("A--B"));
    fix(1, 2);
    const float fixedRadius = 18 * HostServices::kDefaultContentScaleFactor;
    const struct {
        bool snapToPath;
        bool accuracyFromSnap;
        double radius;
    } cases[] = {{true, true, 20}, {false, true, fixedRadius}, {true, false, fixedRadius}};
    // The fix lies two rows off the path, 2 x 10 = 20 units. That distance is the radius only if
    // both switches are on; otherwise the radius is fixed.
    for (const auto& [snapToPath, accuracyFromSnap, radius] : cases) {
        CoreEngine::Config config;
        config.snapToPath = snapToPath;
        config.accuracyFromSnap = accuracyFromSnap;
        engine.setConfig(config);
        EXPECT_EQ(engine.getAccuracyRegion(), radius) << snapToPath << accuracyFromSnap;
    }
    engine.setConfig({});

    view->takeCalls();
    engine.onDeviceCompassUpdate(3);
    engine.setEnableCompassVersion(true);
    engine.onDeviceCompassUpdate(2);
    engine.setEnableCompassVersion(false);
    EXPECT_THAT(view->takeCalls(), ElementsAre("accuracy 2"));

    engine.onExitIndoor();
    EXPECT_FALSE(CoreEngine::hasCurrentLocation());
    // Leaving the building takes the location away but keeps its last floor.
    EXPECT_EQ(engine.getCurrentLocation().floor, 1);

    std::string special;
    for (int type = 0; type <= 10; ++type) {
        Data::Path path;
        path.pathTypeId = type;
        special += CoreEngine::isSpecialPath(path) ? '1' : '0';
    }
    // One digit for each type from 0 to 10, so types 2 to 7 are the special ones.
    EXPECT_EQ(special, "00111111000") << "escalators, stairs and lifts";
}

TEST_F(Engine, ClearingEndsTheTripAndResettingTheModeToo) {
    load(Venue{}.floor("A--B").with(pois({poi(1, "B")})));
    int cleared = 0;
    engine.clearSearchResultCallback = [&] { ++cleared; };
    fix(1);
    toPoi(1);
    go();
    engine.setEnableOverViewMode(true);
    EXPECT_EQ(CoreEngine::getCurrentViewMode(), ViewMode::Overview);

    engine.clearSearchResult();
    EXPECT_EQ(route(), "");
    EXPECT_EQ(engine.getDestMapId(), -1);
    EXPECT_EQ(CoreEngine::getCurrentViewMode(), ViewMode::Navigating);
    engine.resetEngine();
    EXPECT_EQ(engine.getMapMode(), EngineMapMode::FollowMe);
    // Once for clearSearchResult() and once for resetEngine(), although the route was gone by
    // then. The destination's id and the routes found outlast both.
    EXPECT_EQ(cleared, 2);
    EXPECT_EQ(engine.destinationPoiId(), 1);
    EXPECT_THAT(engine.getAllPathResult(), SizeIs(1));
}

TEST_F(Engine, SnapsPositionsWhereItCanAndIgnoresThoseThatAreNotFinite) {
    load(Venue{}.floor("A--B").floor("C").with(R"("map_direction":30)"));
    const auto shown = [&] {
        const Vertex& user = *engine.getCurrentLocationVertex();
        return formatString("%g %g %d ~%g", user.x, user.y, user.mapId, engine.getAccuracyRegion());
    };
    fix(1, 2);
    EXPECT_EQ(shown(), "110 100 1 ~20");
    fix(1, 2, 1, BeaconType::Lift);
    // In a lift the position is not snapped and keeps its y of 120, while the accuracy stays at
    // 20.
    EXPECT_EQ(shown(), "110 120 1 ~20");
    fix(1, 2, 2);
    toPlace(1);
    // Floor 2 has the single node C and no path to snap to, so the position stays as measured, and
    // so does the pin below.
    EXPECT_EQ(shown(), "110 120 2 ~0");
    view->floorId = 2;
    engine.onSelectedMapLocation({5, 6});
    EXPECT_THAT(view->takeCalls(), Contains("pin 5 6"));

    engine.onCompassUpdate(15);
    engine.onCompassUpdate(NAN);
    fix(NAN);
    engine.onSelectedMapLocation({5, INFINITY});
    EXPECT_THAT(log.errors(), SizeIs(3));
    EXPECT_THAT(view->takeCalls(), ElementsAre("heading 15"));
    // The map's direction of 30 is added to the heading, 15 + 30 = 45, while the view gets the
    // plain 15. The NAN changes neither.
    EXPECT_EQ(engine.getCompassData(), 45);
    EXPECT_EQ(engine.getCurrentLocation().x, 110);

    engine.setEnableOverViewMode(true);
    fix(2);
    EXPECT_EQ(shown(), "110 120 2 ~0") << "the overview holds the user still";
}

TEST_F(Engine, ShowsThePushBannerOfTheNearestPointThatHasOne) {
    // The record of point 4 names map_id twice, first 2 and then the 1 that poi() writes; the
    // first has to count, or its banner would show at column 70.
    load(Venue{}
             .floor("A" + std::string(99, '-') + "B")
             .with(pois({poi(1, "", placedAt(10)), poi(2, "", placedAt(20, 16)), poi(3, "", placedAt(21)),
                         poi(4, "", R"("map_id":2,)" + placedAt(70))})));
    view->poisWithBanner = {1, 2, 4};
    // In columns: from 21, point 1 is 11 away and point 2 about 16. From 30 they are 20 and
    // sqrt(10 * 10 + 16 * 16) = 18.9 away, so point 2 wins. Point 3 is nearer both times but has
    // no banner. From 70, point 4 is on another floor and the others, over 50 away, are out of
    // reach.
    const struct {
        float column;
        std::set<int> shown;
    } cases[] = {{21, {1}}, {30, {2}}, {70, {}}, {0, {1}}};
    for (const auto& [column, shown] : cases) {
        fix(column);
        EXPECT_EQ(view->shownBanners, shown) << column;
    }
    view->shownBanners.clear();  // The view has rebuilt its floor.
    engine.checkIfNeedToShowPOIPush();
    EXPECT_THAT(view->shownBanners, ElementsAre(1));
}

TEST_F(Engine, SelectsAndSharesAPointOfInterestAndThenAPin) {
    load(Venue{}.floor("A--B").with(pois({poi(7, "B", placedAt(3, 1))})));
    engine.selectPOICallback = [&](const Data::POI& poi) { host.record(formatString("selected %d", poi.id)); };
    engine.selectedMapLocationCallback = [&](const SPLocation& p) {
        host.record(formatString("pin %g %g %d", p.x, p.y, p.floor));
    };
    engine.locationShareCallback = [&](float x, float y, float floor, const std::string& id, int type) {
        host.record(formatString("share %g %g %g %s %d", x, y, floor, id.c_str(), type));
    };
    engine.onSelectedPointOfInterest(*DataManager::getInstance()->findPoi(7));
    engine.navigate();
    engine.onDeselectedPointOfInterestPin();
    EXPECT_FALSE(engine.isSharingModeEnabled());
    // The path runs at y = 100, so view and host get the pin there. The event of the drop itself
    // keeps the 120.
    engine.onSelectedMapLocation({110.5F, 120});
    engine.navigate();
    engine.share();

    EXPECT_THAT(view->takeCalls(), ElementsAre("title Shop 7", "showShareMenu", "hideShareMenu",
                                               "title QELMAP_SHARE_DROPPED_PIN", "showShareMenu", "pin 110.5 100"));
    EXPECT_THAT(host.takeCalls(), ElementsAre("selected 7", "overviewWithPOI 7", "pin 110.5 100 1",
                                              "overviewWithLocation 110.5 100 1", "share 110.5 100 1 7 1"));
    EXPECT_THAT(
        host.takeEvents(),
        ElementsAre("Wayrex > Share Loc - Pre Go {Share_Loc_item=Shop 7, Share_level=1, Share_x=130, Share_y=110}",
                    "Wayrex > Share Loc - Dropped pin {Share_level=1, Share_x=110.5, Share_y=120}",
                    "Wayrex > Share Loc - Pre Go {Share_Loc_item=Shop 7, Share_level=1, Share_x=110.5, Share_y=100}",
                    "Wayrex > Share Loc {Methods=choose_on_map, Share_Loc_item=Shop 7, Share_level=1, Share_x=130, "
                    "Share_y=110}"));
}

TEST_F(Engine, SelectsOnlyAGiftBoxThatExistsAndSharesItAsAPosition) {
    DataManager::getInstance()->parseCouponJson(R"({"giftbox_markers":[{"id":42,"map_id":7,"x":100,"y":200}]})");
    fix(1);
    engine.navigateToGiftbox("41");
    EXPECT_THAT(log.errors(), SizeIs(1));
    EXPECT_FALSE(engine.isSharingModeEnabled());
    // Leading spaces are skipped and reading ends at the first letter, which leaves 42.
    engine.navigateToGiftbox("  42abc");
    EXPECT_THAT(host.takeCalls(), ElementsAre("overviewWithGiftBox 100 200 7"));

    std::string link;
    engine.locationShareCallback = [&](float x, float y, float floor, const std::string&, int) {
        link = engine.getShareCoordinatePath(x, y, floor);
    };
    engine.share();
    // Closes the circle: the link made from the shared position, without its schema and the one
    // character after it, has to lead back to the same place and floor.
    EXPECT_TRUE(engine.handleSharingPath(link.substr(CoreEngine::getGlobalSchema().size() + 1)));
    EXPECT_TRUE(engine.getIsHandlingShare());
    EXPECT_THAT(host.takeCalls(), ElementsAre("overviewWithLocation 100 200 7"));
}

}  // namespace
}  // namespace LUM::test
