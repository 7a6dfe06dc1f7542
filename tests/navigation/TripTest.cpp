/*
 * Walks whole trips through drawn venues: fix moves the user, toPoi or toPlace searches, go starts
 * guidance, and later fixes make the engine advance, arrive, bypass or reroute. Columns and rows
 * are metres, as in the search tests. The recorders for trip events, host calls and view calls
 * hand over what came since they were last read, so many reads serve only to clear them before the
 * next step. Time comes from a test clock, which matters for reroutes and opening hours.
 */
#include <cmath>
#include <random>

#include "EngineFixture.h"

namespace LUM::test {
namespace {

using Trips = EngineFixture;

/// The shop is at C, 40 metres from A.
Venue corridor() {
    return Venue{}
        .floor("A-------------------B-------------------C-------------------D")
        .with(pois({poi(1, "C"), poi(2, "A")}));
}

/// Two corridors, 8 metres apart.
Venue block() {
    std::string drawing = "A-------------------B\n";
    for (int row = 1; row < 8; ++row) drawing += "|                   |\n";
    return Venue{}.floor(drawing + "C-------------------D").with(pois({poi(1, "B")}));
}

// C lies directly above B, so a way up between them does not change the column, and D is back
// above A.
Venue twoFloors() {
    return Venue{}.floor("A-------------------B").floor("D-------------------C").with(pois({poi(1, "D"), poi(2, "C")}));
}

TEST_F(Trips, ArrivesAndThenWalksPast) {
    load(corridor());
    fix(1);
    toPoi(1);
    go();
    EXPECT_EQ(message, "1 QELMAP_NAV_FOLLOW_THE_ROUTE icon_navi_straight@2x.png 40s 40m type 0");
    EXPECT_THAT(view->takeCalls(), ElementsAre("camera 0.3 -45", "step"));

    // One metre beside the corridor still counts as being on the route.
    fix(30, 1);
    fix(28);
    EXPECT_EQ(route(), "*C");
    // The furthest point reached was column 30 and C is at 40, so the step back to 28 does not add
    // to the distance.
    EXPECT_FLOAT_EQ(remaining(), 10) << "the start never moves back";
    EXPECT_FLOAT_EQ(engine.getNavigationTotalDistance(), 39);
    EXPECT_EQ(message, "1 QELMAP_NAV_FOLLOW_THE_ROUTE icon_navi_straight@2x.png 20s 20m type 0") << "the last leg";
    EXPECT_THAT(takeTrip(), IsEmpty());
    view->takeCalls();

    // Both fixes are within four metres of C and both report an arrival, but the new step, the
    // vibration and the analytics event come only with the first.
    fix(36);
    fix(38);
    EXPECT_THAT(takeTrip(), ElementsAre("arrival", "arrival"));
    EXPECT_EQ(message, "3 QELMAP_NAV_DESTINATION_ARRIVED icon_nav_des_black@2x 0s 0m type 0");
    EXPECT_THAT(view->takeCalls(), ElementsAre("step", "vibrate 2", "arrived", "arrived"));
    // Column 40 is x 500 and column 36 is x 460: 100 plus ten units per metre.
    EXPECT_THAT(host.takeEvents(), ElementsAre("Wayrex > Destination Arrived {By_Lift=Yes, Dest_level=1, Dest_x=500, "
                                               "Dest_y=100, Source_level=1, Source_x=460, Source_y=100}"));

    // Column 55 is 15 metres past C. The limit of 20 keeps the loop finite should the step never
    // change.
    for (int i = 0; i < 20 && step() == NavigationStep::Arrived; ++i) fix(55);
    const Lines events = takeTrip();
    // Further arrivals may come first, so only the last two events are compared.
    EXPECT_THAT(Lines(events.end() - 2, events.end()), ElementsAre("reroute", "bypass"));
    EXPECT_EQ(message, "4 QELMAP_NAV_DESTINATION_BYPASSED icon_nav_bypass@2x 0s 0m type 0");
    EXPECT_THAT(view->takeCalls(), Contains("vibrate 1"));
    EXPECT_THAT(host.takeEvents(), ElementsAre(testing::StartsWith("Wayrex > Destination Bypassed {")));

    fix(54);
    EXPECT_EQ(step(), NavigationStep::OnTheWay);
    EXPECT_THAT(takeTrip(), IsEmpty());
}

// The user is then 39 metres from the new destination. Had the arrival state of the first trip
// survived the search, the next fix would look like walking past.
TEST_F(Trips, ANewSearchAfterArrivalDoesNotBeginWithABypass) {
    load(corridor());
    fix(38);
    toPoi(1);
    go();
    fix(39);
    ASSERT_THAT(takeTrip(), ElementsAre("arrival"));

    toPoi(2);
    EXPECT_EQ(step(), NavigationStep::OnTheWay);
    fix(38);
    EXPECT_THAT(takeTrip(), IsEmpty());
}

// A fix back on the route starts the count again, so six off it, one on it and six more off it do
// nothing.
TEST_F(Trips, LeavingTheRouteReroutesOnTheSeventhFixInARow) {
    load(block());
    fix(1);
    ASSERT_EQ(toPoi(1), "*B");
    go();
    linger(2);
    for (int i = 0; i < 6; ++i) fix(2, 8);
    fix(2);
    for (int i = 0; i < 6; ++i) fix(12, 8);
    EXPECT_THAT(takeTrip(), IsEmpty());
    host.takeCalls();
    host.takeDebugLines();
    view->takeCalls();

    // The new start is on the lower corridor, 8 metres from D and 12 from C, so the way to B is
    // now through D.
    fix(12, 8);
    EXPECT_THAT(takeTrip(), ElementsAre("reroute"));
    EXPECT_EQ(route(), "*DB");
    EXPECT_THAT(host.takeCalls(),
                ElementsAre("rerouteBanner on", "showLoading", "dismissLoading", "rerouteBanner off"));
    EXPECT_THAT(host.takeDebugLines(), ElementsAre("reroute", "should reroute = true", "real . reroute",
                                                   "_currentStartID : -999", testing::StartsWith("searchpath")));
    EXPECT_THAT(view->takeCalls(), ElementsAre("clearRoute", "destination 300 100", "allFloors", "step"));

    // Column 2 is far from the new route, and seven fixes would be enough by count. The time since
    // the last reroute holds it back until the eighth.
    for (int i = 0; i < 7; ++i) fix(2);
    EXPECT_THAT(takeTrip(), IsEmpty()) << "only seven seconds have passed";
    fix(2);
    EXPECT_THAT(takeTrip(), ElementsAre("reroute"));
}

// X-Y is ten rows below A-B and nothing joins them, so from there no new route can be found.
TEST_F(Trips, ARerouteKeepsTheGiftBoxAndIsOnlyReportedWithANewRoute) {
    std::string drawing = "A-------------------B" + std::string(10, '\n') + "X-------------------Y";
    load(Venue{}.floor(drawing));
    fix(1);
    engine.searchPathByGiftLocation(kUser, Venue::at(18).x, Venue::at(18).y, 1, 12, 1, kAllPaths);
    go();
    engine.reroute(true);
    EXPECT_THAT(takeTrip(), ElementsAre("reroute"));
    EXPECT_EQ(engine.destinationGiftBoxId(), 12);

    host.takeCalls();
    // The failed reroute shows its banners but reports no trip event, and the old route stays: its
    // start is still on the upper corridor, 18 - 1 = 17 metres from the gift box.
    linger(1, 10);
    EXPECT_THAT(host.takeCalls(), ElementsAre("rerouteBanner on", "noRouteBanner on", "rerouteBanner off"));
    EXPECT_THAT(takeTrip(), IsEmpty());
    EXPECT_EQ(engine.getPathResult().startVertex->y, Venue::at(1).y);
    EXPECT_FLOAT_EQ(remaining(), 17);
}

TEST_F(Trips, AnnouncesEachWayUpAndArrivesAbove) {
    const std::string names = R"("path_types":[{"id":2,"message":)" + localized("Escalator") +
                              R"(},{"id":4,"message":)" + localized("Stairs") + R"(},{"id":6,"message":)" +
                              localized("Lift") + "}]";
    const struct {
        Venue venue;
        NavigationStep step;
        const char* message;
    } cases[] = {
        {twoFloors().escalator('B', 'C'), NavigationStep::OnEscalator,
         "6 Escalator icon_navi_escalator@2x.png 20s 20m type 2"},
        {twoFloors().stairs('B', 'C'), NavigationStep::OnStairs, "7 Stairs icon_nav_stair_up@2x 20s 20m type 4"},
        {twoFloors().lift('B', 'C'), NavigationStep::InLift, "2 Lift icon_navi_lift@2x.png 20s 20m type 6"},
    };
    for (const auto& expected : cases) {
        // The three path type names apply to all cases, so the message shows which type the step
        // took its text from.
        load(Venue(expected.venue).with(names));
        engine.resetEngine();
        fix(1);
        ASSERT_EQ(toPoi(1), "*BCD");
        go();
        // B is six metres ahead here, which is too far for the special step; at 16 it is four,
        // which is near enough.
        fix(14);
        EXPECT_EQ(step(), NavigationStep::OnTheWay);
        EXPECT_EQ(figures.targetFloor, -1);

        for (const float column : {16, 20}) {
            fix(column);
            EXPECT_EQ(step(), expected.step);
            EXPECT_EQ(message, expected.message);
            EXPECT_EQ(figures.edgeId, expected.venue.pathId('B', 'C'));
            EXPECT_EQ(figures.nextEdgeId, expected.venue.pathId('C', 'D'));
            EXPECT_EQ(figures.targetFloor, 2);
        }

        engine.setRecenterModeEnabled(true);
        // The first fix on the upper floor drops B and C from the route, ends the special step and
        // also switches recenter mode off.
        fix(19, 0, 2);
        EXPECT_EQ(route(), "*D");
        EXPECT_EQ(step(), NavigationStep::OnTheWay);
        EXPECT_FALSE(engine.isRecenterModeEnabled());
        fix(3, 0, 2);
        EXPECT_THAT(takeTrip(), ElementsAre("arrival"));
    }
}

// With the distance cut to 1, a user four metres from the stairs no longer qualifies. The step
// still holds for three more fixes, so that a brief jump in position does not make it flicker.
TEST_F(Trips, ASpecialStepLingersForThreeFixes) {
    load(twoFloors().stairs('B', 'C'));
    fix(16);
    toPoi(1);
    go();
    fix(16);
    CoreEngine::Config config;
    config.specialStepDistance = 1;
    engine.setConfig(config);
    for (const bool lingers : {true, true, true, false}) {
        fix(16);
        EXPECT_EQ(step(), lingers ? NavigationStep::OnStairs : NavigationStep::OnTheWay);
    }
    // Back to the default values, so that the distance of 1 ends with this test.
    engine.setConfig({});
}

// The leading spaces place C and D above B, at column 10, so one ride joins two lifts in a row.
TEST_F(Trips, RidesALiftPastAFloorToADestinationAtItsDoor) {
    load(Venue{}
             .floor("A---------B")
             .floor("          C")
             .floor("          D--E")
             .lift('B', 'C')
             .lift('C', 'D')
             .with(pois({poi(1, "D")})));
    fix(1);
    ASSERT_EQ(toPoi(1), "*BCD");
    go();
    fix(10);
    // A lift beacon changes the message but does not move the user, who stays on map 1. Otherwise
    // this fix, which is at D on floor 3, would already count as an arrival.
    fix(10, 0, 3, BeaconType::Lift);
    EXPECT_EQ(message, "2 QELMAP_NAV_LIFT_INSIDE icon_nav_lift@2x 0s 0m type 6");
    EXPECT_EQ(engine.getCurrentLocationVertex()->mapId, 1);
    EXPECT_EQ(engine.getPreviousBeaconType(), BeaconType::Lift);

    fix(10, 0, 2);
    // The user is at C, and what remains is the second lift, which counts as 20.
    EXPECT_FLOAT_EQ(remaining(), 20);
    EXPECT_EQ(figures.targetFloor, 3);
    fix(10, 0, 3);
    EXPECT_THAT(takeTrip(), ElementsAre("arrival"));
}

TEST_F(Trips, FollowsARouteThatComesBackToAFloor) {
    load(Venue{}
             .floor("A---------B         E---------F")
             .floor("          C---------D")
             .stairs('B', 'C')
             .stairs('E', 'D')
             .with(pois({poi(1, "F")})));
    fix(1);
    ASSERT_EQ(toPoi(1), "*BCDEF");
    engine.findAllSubpathFromCurrentPath();
    Lines runs;
    for (const PathResult& run : engine.getOverviewSubPathList()) runs.push_back(letters(run));
    // The route is cut wherever the floor changes, so floor 1 appears twice.
    EXPECT_THAT(runs, ElementsAre("*B", "CD", "EF"));

    go();
    const struct {
        float column;
        int floor;
        float remaining;
    } fixes[] = {{9, 1, 51}, {11, 2, 34}, {20, 2, 25}, {21, 1, 9}, {26, 1, 4}};
    for (const auto& expected : fixes) {
        // Read before each fix, so only the last one, four metres from F, may report the arrival.
        EXPECT_THAT(takeTrip(), IsEmpty());
        fix(expected.column, 0, expected.floor);
        EXPECT_FLOAT_EQ(remaining(), expected.remaining);
    }
    EXPECT_THAT(takeTrip(), ElementsAre("arrival"));
}

TEST_F(Trips, JumpsToAStaticMapWithinReach) {
    load(twoFloors()
             .path('B', 'C', 2, Edge::PathType::StaticMapLink)
             .with(R"("maps":[{"id":1},{"id":2,"static_map":true}])"));
    fix(1);
    toPoi(1);
    go();
    // The link at B is nine metres ahead here and causes no jump; at 13 it is seven metres ahead
    // and does.
    fix(11);
    EXPECT_THAT(takeTrip(), IsEmpty());
    view->floorId = 2;
    fix(13);
    EXPECT_THAT(takeTrip(), ElementsAre("staticMap 2"));
    EXPECT_EQ(message, "1 Shop 1 icon_nav_des_black@2x 0s 0m type 10");
}

// B also belongs to the closed path B-E, which would be 10 metres instead of 2 + 10 + 2 = 14.
// Standing at that node must not open it.
TEST_F(Trips, StandingOnAJunctionTakesNoShortcutOverAClosedPath) {
    load(Venue{}
             .floor("A---------B---------E\n"
                    "          |         |\n"
                    "          C---------D")
             .openDuring('B', 'E', {{1}, {}, "08:00:00", "09:00:00"})
             .with(pois({poi(1, "E")})));
    fix(1);
    ASSERT_EQ(toPoi(1), "*BCDE");
    go();
    linger(10);
    EXPECT_EQ(route(), "*CDE");
    EXPECT_FLOAT_EQ(remaining(), 14);
}

TEST_F(Trips, TheDistanceFallsSteadilyToAMapPosition) {
    load(corridor());
    fix(15);
    ASSERT_EQ(toPlace(35), "*B*");
    go();
    for (int column = 16; column <= 35; ++column) {
        fix(column);
        // The route passes B at column 20, and the distance must not jump there. The tolerance is
        // for float rounding.
        EXPECT_NEAR(remaining(), 35 - column, 1e-4);
    }
}

TEST_F(Trips, GoOnAcrossAVenueReloadAndAStop) {
    load(corridor());
    fix(1);
    toPoi(1);
    go();
    // A running trip keeps the route it was started with. The new venue takes effect only with the
    // next search, as the reroute at the end shows.
    load(Venue{}.floor("X-------------------------------------------Y").with(pois({poi(1, "Y")})));
    fix(10);
    EXPECT_EQ(route(), "*BC");
    EXPECT_FLOAT_EQ(remaining(), 30);

    const PathResult before = engine.getPathResult();
    engine.setMapMode(EngineMapMode::Browse);  // The clock stands still, so this would not return if it waited.
    // The user's vertex is separate from the start of the route that was copied.
    EXPECT_NE(engine.getCurrentLocationVertex(), before.startVertex);
    go();
    fix(25);
    EXPECT_FLOAT_EQ(remaining(), 15);
    // Later fixes move the start of the trip but must not change a copy taken earlier, which still
    // begins at column 10.
    EXPECT_EQ(before.startVertex->x, Venue::at(10).x);

    engine.reroute(true);
    EXPECT_EQ(route(), "*Y");
}

TEST_F(Trips, HooksMayEndOrReplaceTheTrip) {
    load(corridor());
    const auto arriveWith = [&](const std::function<void()>& reaction) {
        engine.resetEngine();
        fix(30);
        toPoi(1);
        go();
        // The hook clears itself so that it runs once. The reaction then ends or replaces the
        // trip, and the route that was passed in must still be readable afterwards.
        engine.arrivalDestinationCallback = [&](const PathResult& arrivedBy) {
            engine.arrivalDestinationCallback = nullptr;
            reaction();
            EXPECT_EQ(letters(arrivedBy), "*C");
        };
        // The hook holds a reference to reaction, which lives only as long as this call, so the
        // arrival has to happen here.
        fix(39);
    };

    arriveWith([&] { engine.resetEngine(); });
    EXPECT_EQ(step(), NavigationStep::None);
    EXPECT_EQ(route(), "");

    arriveWith([&] { toPoi(2); });
    // One metre on towards A: the replaced trip must go on from here, with no arrival or bypass
    // left over from the first.
    fix(38);
    EXPECT_EQ(route(), "*BA");
    EXPECT_EQ(step(), NavigationStep::OnTheWay);
    EXPECT_THAT(takeTrip(), IsEmpty());
}

TEST_F(Trips, RandomOnesThatFollowTheRouteAllArriveWithoutAReroute) {
    // Draws a grid of four columns, 12 metres apart, and three rows, 9 metres apart, taking the
    // names row by row.
    const auto floorOf = [](const std::string& names) {
        std::string drawing;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column)
                drawing += names[row * 4 + column] + std::string(column < 3 ? 11 : 0, '-');
            drawing += '\n';
            for (int gap = 0; gap < 8 && row < 2; ++gap) drawing += "|           |           |           |\n";
        }
        return drawing;
    };
    const std::string names[] = {"ABCDEFGHIJKL", "MNOPQRSTUVWX", "abcdefghijkl"};
    Lines shops;
    // Each shop uses the code of its node's letter as its id, so a random letter can be passed to
    // the search directly.
    for (const char letter : names[0] + names[1] + names[2]) shops.push_back(poi(letter, {letter}));
    load(Venue{}
             .floor(floorOf(names[0]))
             .floor(floorOf(names[1]))
             .floor(floorOf(names[2]))
             .lift('F', 'R')
             .lift('R', 'f')
             .stairs('A', 'M')
             .stairs('X', 'l')
             .escalator('K', 'W')
             .escalator('O', 'c')
             .openDuring('Q', 'R', {{0}, {}, "08:00:00", "09:00:00"})
             .with(pois(shops)));

    // The fixed seed gives the same trips on each run, and the trace names the one that failed.
    std::mt19937 random(3);
    const auto below = [&](int count) { return static_cast<int>(random() % count); };
    // From -10 to 10 units, which is up to one metre either way on each axis.
    const auto noise = [&] { return static_cast<float>(below(21) - 10); };
    for (int trip = 0; trip < 300; ++trip) {
        SCOPED_TRACE(trip);
        engine.resetEngine();
        fix(below(13) * 3, below(7) * 3, below(3) + 1);
        const BestPathMode mode{below(3)};
        // Rows 0, 9 and 18 are the horizontal corridors, so the place always lies on one.
        const Point place = Venue::at(below(37), below(3) * 9);
        const auto routes = trip % 2 ? engine.searchPathByPOI(kUser, names[below(3)][below(12)], 1, mode)
                                     : engine.searchPathByLocation(kUser, place.x, place.y, below(3) + 1, 1, mode);
        ASSERT_THAT(routes, SizeIs(1));

        std::vector<SPLocation> walk;
        // Takes one point per metre of each leg, without its end, which the next node supplies: 12
        // metres give the shares 0/12 to 11/12. A way up has no length on the plan, and the last
        // node has no next one, so each gets a single point.
        for (const PathNode& node : routes[0].nodes) {
            const Point from = node.current->position();
            const Point to = node.next ? node.next->position() : from;
            const int strides = std::max(1, static_cast<int>(from.distance(to) / Venue::kUnitsPerMetre));
            for (int i = 0; i < strides; ++i) {
                const float share = static_cast<float>(i) / strides;
                walk.emplace_back(from.x + (to.x - from.x) * share + noise(),
                                  from.y + (to.y - from.y) * share + noise(), 0, node.current->mapId);
            }
        }

        go();
        for (const SPLocation& location : walk) {
            const float before = remaining();
            clock.advance(1);
            engine.onIndoorLocationUpdate(BeaconType::Ordinary, location);
            // With a metre of noise the user may seem to step back, but the remaining distance
            // must never grow by more than rounding.
            ASSERT_LE(remaining(), before + 1e-3);
        }
        // There must be at least one event and nothing but arrivals, so a bypass or a reroute
        // fails the trip.
        EXPECT_THAT(takeTrip(), testing::AllOf(Not(IsEmpty()), testing::Each("arrival")));
        EXPECT_THAT(host.takeDebugLines(), Not(Contains("reroute")));
    }
}

}  // namespace
}  // namespace LUM::test
