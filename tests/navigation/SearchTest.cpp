/*
 * Checks which route the engine picks, and what it tells the host and the view while searching.
 * Each test draws a venue as text, places the user with a fix, searches, and compares the route as
 * a string of node letters, in which * marks a point that is not a venue node. One column or row
 * of a drawing is one metre, ten map units, and one second of walking. The engine keeps the last
 * fix and the current route between searches, so the order of the calls within a test matters.
 */
#include <limits>

#include "EngineFixture.h"
#include "support/FreshProcess.h"

namespace LUM::test {
namespace {

using testing::HasSubstr;
using Search = EngineFixture;
using PathType = Edge::PathType;

// Days 1 to 5 are Monday to Friday. The empty second list names no date group, so the slot does
// not hold on a date that belongs to one.
const Data::TimeSlot kWeekdayMornings({1, 2, 3, 4, 5}, {}, "08:00:00", "11:00:00");

// Two ways lead from A to C: 8 metres through B, or 2 + 8 + 2 = 12 through D and E.
Venue ring() {
    return Venue{}.floor(
        "A---B---C\n"
        "|       |\n"
        "D-------E");
}

// From column 1, the escalator way has 2 + 3 = 5 metres of walking and the lift way 5 + 6 = 11.
// The lift therefore wins only when its own time makes up for the extra 6 metres, as 1 second does
// and 20 seconds do not.
TEST_F(Search, BestPathModeChoosesTheWayUp) {
    const auto venue = [](double liftSeconds) {
        return Venue{}
            .floor("A--B--C")
            .floor("D--E--F")
            .escalator('B', 'E')
            .lift('C', 'F', liftSeconds)
            .with(pois({poi(1, "D")}));
    };
    const struct {
        double liftSeconds;
        BestPathMode mode;
        const char* route;
    } cases[] = {
        {20, kAllPaths, "*BED"},           {20, BestPathMode::LiftOnly, "*BCFED"}, {1, kAllPaths, "*BCFED"},
        {1, BestPathMode::NoLift, "*BED"}, {1, BestPathMode{5}, "*BCFED"},
    };
    for (const auto& [liftSeconds, mode, route] : cases) {
        load(venue(liftSeconds));
        fix(1);
        EXPECT_EQ(toPoi(1, mode), route);
        EXPECT_EQ(engine.getCurrentBestPathMode(), mode);
        EXPECT_THAT(host.takeCalls(), ElementsAre("showLoading", "dismissLoading"));
    }
}

// A lift and stairs join the same two nodes, so the letters alone cannot tell which was taken; the
// path types must.
TEST_F(Search, OfTwoParallelPathsTheRouteNamesTheOpenOne) {
    load(Venue{}.floor("A--B").floor("C--D").lift('B', 'C').stairs('B', 'C').with(pois({poi(1, "D")})));
    fix(1);
    ASSERT_EQ(toPoi(1, BestPathMode::LiftOnly), "*BCD");
    EXPECT_EQ(engine.getPathTypeByIndex(1), PathType::LiftUp);
    EXPECT_EQ(engine.getPathTypeByIndex(3), PathType::None);
    // Two metres to B, 20 seconds in the lift and three metres from C to D.
    EXPECT_FLOAT_EQ(engine.getNavigationTotalTime(), 2 + 20 + 3);

    const std::vector<PathNode>& nodes = engine.getPathResult().nodes;
    EXPECT_EQ(nodes[0].incomingPathType, PathType::None);
    EXPECT_EQ(nodes[2].incomingPathType, PathType::LiftUp);
    // The last node has no leg after it. Its outgoing type reads Walk, while getPathTypeByIndex
    // gives None for the same node.
    EXPECT_EQ(nodes[3].outgoingPathType, PathType::Walk);
}

// 2026-03-02 is a Monday and the next day is in date group 4. B-C names no group, so it is closed
// on that day, while D-E lists group 4 and stays open. At 10:50 the route still uses B-C but
// warns, ten minutes before closing. LiftOnly ignores the slots and gives no warning.
TEST_F(Search, ObeysOpeningTimesAndHolidaysExceptInLiftMode) {
    load(ring()
             .openDuring('B', 'C', kWeekdayMornings)
             .openDuring('D', 'E', {{1, 2, 3, 4, 5}, {4}, "08:00:00", "20:00:00"})
             .with(pois({poi(1, "C")}))
             .with(R"("date_groups":[{"id":4,"dates":["2026-03-03"]}])"));
    fix(1);
    const struct {
        const char* time;
        BestPathMode mode;
        const char* route;
        bool warns;
    } cases[] = {
        {"2026-03-02 09:00:00", kAllPaths, "*BC", false},
        {"2026-03-02 10:50:00", kAllPaths, "*BC", true},
        {"2026-03-02 10:50:00", BestPathMode::LiftOnly, "*BC", false},
        {"2026-03-02 12:00:00", kAllPaths, "*ADEC", false},
        {"2026-03-02 12:00:00", BestPathMode::NoLift, "*ADEC", false},
        {"2026-03-02 12:00:00", BestPathMode::LiftOnly, "*BC", false},
        {"2026-03-03 09:00:00", kAllPaths, "*ADEC", false},
    };
    for (const auto& [time, mode, route, warns] : cases) {
        clock.set(time);
        EXPECT_EQ(toPoi(1, mode), route) << time;
        EXPECT_EQ(contains(host.takeCalls(), "changeEscalatorBanner on"), warns) << time;
    }
}

TEST_F(Search, AClosedStretchCanBeLeftButNotEnteredFromItsJunction) {
    for (const char* drawing : {"A---B---C", "C---B---A"}) {  // Whichever stretch the junction is spliced into.
        load(Venue{}.floor(drawing).openDuring('B', 'C', kWeekdayMornings).with(pois({poi(1, "C"), poi(2, "A")})));
        // Column 4 is exactly B, where the open and the closed stretch meet.
        fix(4);
        EXPECT_EQ(toPoi(1), "") << drawing;
        EXPECT_NE(toPoi(2), "") << drawing;
    }
    // The venue is still the last one drawn, C---B---A, so column 1 lies inside the closed
    // stretch. From there the user can reach a place in it and can walk out through B.
    fix(1);
    ASSERT_EQ(toPlace(1), "**");
    EXPECT_EQ(toPoi(2), "*BA");
}

// C is 7 metres away through B and E is 11 through D, so C is the entrance used. The second route
// also ends at C, by the long way round: 1 + 2 + 8 + 2 = 13.
TEST_F(Search, TakesTheQuickestEntranceAndOffersAlternatives) {
    load(ring().with(pois({poi(1, "EC"), poi(2, "CA")})));
    fix(1);
    ASSERT_THAT(engine.searchPathByPOI(kUser, 1, -1, kAllPaths), SizeIs(2));
    EXPECT_EQ(route(), "*BC");
    EXPECT_EQ(engine.getCurrentDestX(), Venue::at(8).x);
    EXPECT_FLOAT_EQ(engine.getNavigationTotalDistance(), 7);

    // Index 1 selects the second route; 2 and -1 are out of range and leave that choice in place.
    for (const int index : {1, 2, -1}) {
        engine.setCurrentPathResult(index);
        EXPECT_EQ(route(), "*ADEC");
        EXPECT_FLOAT_EQ(engine.getNavigationTotalDistance(), 13);
    }
    // C and A are both four metres from B.
    EXPECT_EQ(first(engine.searchPathByPOI('B', 2, 1, kAllPaths)), "BA") << "a tie goes to the lower node id";
}

TEST_F(Search, GivesAtMostAHundredRoutesHoweverManyAreAskedFor) {
    // 512 loop-free routes lead from A to T, and each costs more to find than the one before.
    load(Venue{}
             .floor("A-B-C-D-E-F-G-H-I-J\n"
                    "| | | | | | | | | |\n"
                    "K-L-M-N-O-P-Q-R-S-T")
             .with(R"("map_num_search_paths":100000)"));
    // A count of -1 takes the number from the venue, here 100000, which is cut to 100 with an
    // error in the log. Exactly 100 is within the limit and logs nothing more.
    EXPECT_THAT(engine.searchPath('A', 'T', -1, kAllPaths), SizeIs(100));
    EXPECT_THAT(engine.searchPath('A', 'T', std::numeric_limits<int>::max(), kAllPaths), SizeIs(100));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("Asked for 100000 routes"), HasSubstr("Asked for 2147483647")));
    EXPECT_THAT(engine.searchPath('A', 'T', 100, kAllPaths), SizeIs(100));
    EXPECT_THAT(log.errors(), SizeIs(2));
}

TEST_F(Search, GoesStraightToAPlaceInTheSameStretchWhereItsDirectionAllows) {
    load(Venue{}.floor("A-------------------B"));
    fix(12);
    EXPECT_EQ(toPlace(4), "**");
    EXPECT_FLOAT_EQ(engine.getNavigationTotalDistance(), 8);
    EXPECT_EQ(engine.getDestMapId(), -1);

    // The arrow makes A-B one-way. The fix at 12 outlives the reload, so 16 lies straight ahead,
    // but 4 lies behind and needs the loop: 8 to B, 2 through C, then 4 from A.
    load(Venue{}.floor("A------------------>B").floor("C").path('B', 'C', 1).path('C', 'A', 1));
    EXPECT_EQ(toPlace(16), "**");
    EXPECT_FLOAT_EQ(engine.getNavigationTotalDistance(), 4);
    EXPECT_EQ(toPlace(4), "*BCA*");
    EXPECT_FLOAT_EQ(engine.getNavigationTotalDistance(), 8 + 2 + 4);
}

// The user's position splits A-B, yet a search between venue nodes must still pass along it and
// must not list that position as a node. 65 is the character code of A, which serves as its node
// id.
TEST_F(Search, FromAVenueNodeMayUseTheStretchThatTheUserStandsIn) {
    load(ring());
    fix(2);
    EXPECT_EQ(first(engine.searchPath('A', 'C', 1, kAllPaths)), "ABC");
    EXPECT_THAT(host.takeDebugLines(), ElementsAre("searchpath - fromID : 65, x,y,mapId : 120.000000,100.000000,1"));
    EXPECT_EQ(first(engine.searchPath('Z', 'Z', 1, kAllPaths)), "");
    EXPECT_EQ(route(), "");
}

// The cases differ in why there is no route: no fix yet, a shop without an entrance, a floor that
// nothing leads to, an unknown shop, and a map position on that unreachable floor. Each has its
// own set of calls, and some leave the view untouched.
TEST_F(Search, WithoutARouteTellsTheHostAsFarAsItShould) {
    load(Venue{}
             .floor("A--B")
             .floor("C--D")
             .floor("E--F")
             .path('B', 'E', 5)
             .with(pois({poi(1, ""), poi(2, "D"), poi(3, "F")})));
    const auto expectTold = [&](const Lines& hostCalls, const Lines& viewCalls) {
        EXPECT_EQ(host.takeCalls(), hostCalls);
        EXPECT_EQ(view->takeCalls(), viewCalls);
    };
    EXPECT_EQ(toPoi(1), "");
    expectTold({"dismissLoading"}, {"disableGo"});

    fix(1);
    EXPECT_EQ(toPoi(1), "");
    expectTold({"noRouteBanner on", "dismissLoading"}, {"disableGo"});
    EXPECT_EQ(toPoi(2), "");
    expectTold({"showLoading", "dismissLoading"}, {});
    EXPECT_EQ(toPoi(-1), "");
    expectTold({"dismissLoading"}, {});
    EXPECT_EQ(toPlace(1, 0, 2), "");
    expectTold({"noRouteBanner on"}, {"disableGo"});
    // A route does exist over the plain path B-E, and it is returned. The banner still shows and
    // Go is disabled, because LiftOnly found a change of floor without a lift.
    EXPECT_EQ(toPoi(3, BestPathMode::LiftOnly), "*BEF") << "another floor, and no lift";
    expectTold({"showLoading", "dismissLoading", "noRouteBanner on"}, {"disableGo"});
}

// Two searches fail and two succeed without becoming the trip. Afterwards the destination must
// still be column 18, both for the remaining distance, 18 - 2 = 16, and for the route that reroute
// finds.
TEST_F(Search, ThatFailsOrIsPlainLeavesTheTripAndItsRerouteAlone) {
    load(Venue{}.floor("A---------B---------C").floor("X--Y").with(pois({poi(1, "Y")})));
    fix(1);
    ASSERT_EQ(toPlace(18), "*B*");
    go();

    EXPECT_EQ(toPoi(1), "");
    EXPECT_EQ(toPlace(1, 0, 2), "");
    EXPECT_EQ(first(engine.searchPath('C', 'A', 1, kAllPaths)), "CBA");
    EXPECT_EQ(first(engine.searchPathToLocation(kUser, Venue::at(5).x, Venue::at(5).y, 1, 1, kAllPaths)), "**");

    EXPECT_EQ(engine.getPathResult().endVertex->x, Venue::at(18).x);
    EXPECT_EQ(engine.getPoiName(), "QELMAP_SHARE_DROPPED_PIN");
    fix(2);
    EXPECT_FLOAT_EQ(remaining(), 16);
    engine.reroute(true);
    EXPECT_THAT(takeTrip(), ElementsAre("reroute"));
    EXPECT_EQ(route(), "*B*");
    EXPECT_FLOAT_EQ(remaining(), 16);
}

TEST_F(Search, NamesTheDestination) {
    // A reset keeps the last destination, so only a fresh engine has none.
    expectInFreshProcess([this] {
        load(Venue{}.floor("A--B").with(
            pois({poi(1, "B", R"("type":3,"location":)" + localized("East wing") + ","), poi(2, "A")})));
        fix(1);
        // The list holds the destination's name, its location text, the name of a known shop and
        // that of an unknown id. The last depends on the kind of destination: a pin or gift text,
        // or an empty string once the destination is a shop.
        const auto names = [&] {
            return Lines{engine.getPoiName(), engine.getPoiMapDisplayName(), engine.getPoiNameWithId(2),
                         engine.getPoiNameWithId(9)};
        };
        const std::string pin = "QELMAP_SHARE_DROPPED_PIN";
        const std::string gift = "QELMAP_COUPON_GIFT_BOX";
        EXPECT_THAT(names(), ElementsAre(pin, pin, "Shop 2", pin));
        engine.searchPathByGiftLocation(kUser, 120, 100, 1, 12, 1, kAllPaths);
        EXPECT_THAT(names(), ElementsAre(gift, gift, "Shop 2", gift));
        toPoi(1);
        EXPECT_THAT(names(), ElementsAre("Shop 1", "East wing", "Shop 2", ""));
        EXPECT_EQ(engine.getPoiLocation(), "East wing");
    });
}

}  // namespace
}  // namespace LUM::test
