/*
 * Checks the legacy map's routes from search to arrival: drawing, searching again, and the reports
 * of arriving and leaving. A search leaves the scene's route alone until its result is set. The
 * usual test places the user, plays some frames and compares the trace, a string of callback notes
 * that is emptied whenever it is taken. Many cases use a small venue drawn with letters, whose
 * distances can be worked out by hand.
 */
#include <cmath>
#include <stdexcept>
#include <utility>

#include "base/Text.h"
#include "legacy/LegacyTest.h"
#include "route/VertexMap.h"
#include "support/Venue.h"

namespace LUM::test {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int kUser = MapControlNode::kUserVertexId;
constexpr stage::Color kRouteColour{154, 198, 220};

class Routes : public LegacyTest {
protected:
    // Needs a position of the user first, as the search finds nothing without one. The trace is
    // dropped at the end, so that later checks see only what follows the change of mode.
    void navigateTo(int vertexId) {
        scene->setPathResult(scene->searchBestPath(kUser, vertexId));
        scene->setMapMode(Mode::Navigation);
        takeTrace();
    }
    /// A, at (100, 100), to C is 400 units.
    void startInACorridor() {
        // A character is 10 units wide, which puts B at (300, 100) and C at (500, 100). On the
        // next floor E lies at C's coordinates, but the lift joins A and D, so the way down leads
        // back through A. X and Y have no lift and cannot be reached.
        const std::string line(19, '-');
        venueData().parseJson(Venue{}
                                  .floor("A" + line + "B" + line + "C")
                                  .floor("D" + line + line + "-E")
                                  .lift('A', 'D')
                                  .floor("X-Y")
                                  .json());
        start();
    }
    std::string standAt(Point place, int mapId = kGround, float seconds = 0.2F) {
        fix(place, mapId);
        phone.play(seconds);
        return takeTrace();
    }
    std::string route() const { return letters(scene->getPathResult()); }
    /// The trace of an arrival in each frame of `seconds`.
    static std::string arrivalsIn(float seconds) {
        std::string trace = "arrival buzz1";
        // The string starts with one arrival, so the loop adds one fewer than there are frames:
        // three frames give two more.
        for (long frame = std::lround(seconds / Phone::kFrameSeconds); frame > 1; --frame) trace += " arrival buzz1";
        return trace;
    }
};

TEST_F(Routes, ARouteIsDrawnAndWalkedToArrival) {
    startOnSample(0.8F);
    fix({1024, 2600});
    const PathResult route = scene->searchBestPath(kUser, 1206);
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.destinationPoiId, 125);
    EXPECT_TRUE(scene->getPathResult().empty());
    phone.frame();
    EXPECT_THAT(onScreen({1024, 2600}), IsAt(kCentre));

    scene->setPathResult(route);
    lookAt({800, 1900});
    EXPECT_GT(phone.picture("route").count(Screenshot::like(kRouteColour)), 3000);
    EXPECT_THAT(floor().destinationMarker().convertToWorldSpace({16, 0}), IsAt(onScreen({538, 1248})));

    scene->setMapScale(1.5F);
    scene->setMapMode(Mode::Navigation);
    for (const PathNode& step : route.nodes) {
        // Looks at the trace of the step before, so a report anywhere on the way fails here. The
        // first node has no step before it and finds the change of mode instead.
        EXPECT_EQ(takeTrace(), step.previous ? "" : "mode2");
        fix(step.current->position());
        phone.play(0.6F);
        if (step.current->id == 1172) phone.picture("route-walking");
    }
    EXPECT_EQ(takeTrace(), arrivalsIn(0.6F));
    phone.picture("route-arrived");
    EXPECT_EQ(scene->getPathResult(), route);

    scene->clearSearhResult();
    phone.frame();
    EXPECT_LT(phone.picture().count(Screenshot::like(kRouteColour)), 100);
    EXPECT_FALSE(floor().destinationMarker().isVisible());
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(Routes, EveryPointOfTheSampleIsReachedFromTheEntrance) {
    startOnSample();
    fix({1024, 2700});
    for (const legacy::PoiEntry& entry : legacy::readPoiEntries(venueData().venueDocument())) {
        EXPECT_FALSE(scene->searchBestPath(kUser, entry.nodeIds[0]).empty()) << entry.id;
    }
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(Routes, EachFloorShowsItsShareAndTheSearchShowsTheStart) {
    startOnSample(1);
    scene->setPathResult(scene->searchBestPath(2188, 1001));
    EXPECT_EQ(takeTrace(), "floor1");
    phone.play(0.5F);
    phone.picture("route-upstairs");
    EXPECT_THAT(onScreen(scene->getPathResult().startVertex->position()), IsAt(kCentre));
    EXPECT_EQ(floor().route().getFloorSwitchingNodes().size(), 1);
    EXPECT_FALSE(floor().destinationMarker().isVisible());

    scene->changeMapByIndex(0);
    EXPECT_FALSE(floor().route().isEmpty());
    EXPECT_TRUE(floor().destinationMarker().isVisible());
}

TEST_F(Routes, LeavingTheRouteBringsANewOneAndTheOldStaysValid) {
    startOnSample(0.8F);
    fix({1024, 2600});
    // The new route leads where its search finds, whatever the caller noted on this one.
    PathResult noted = scene->searchBestPath(kUser, 1206);
    noted.destinationPoiId.reset();
    scene->setPathResult(noted);
    scene->setMapMode(Mode::Navigation);
    const PathResult first = scene->getPathResult();

    // Time off the route adds up.
    standAt({1444, 1800}, kGround, 0.6F);
    standAt({1024, 2600}, kGround, 2);
    EXPECT_EQ(scene->getPathResult(), first);
    // The 0.6 seconds off the route before were not enough, and two seconds back on it did not
    // wipe them out. Another 0.5 makes 1.1 in total, and the new route starts at the user's place.
    // The copy in `first` must keep its own vertices meanwhile.
    standAt({1444, 1800}, kGround, 0.5F);
    EXPECT_EQ(scene->getPathResult().startVertex->y, 1800);
    EXPECT_EQ(scene->getPathResult().destinationPoiId, 125);
    EXPECT_EQ(first.startVertex->y, 2600);
    phone.play(0.6F);
    phone.picture("route-left");
}

TEST_F(Routes, ASearchThatFindsNothingKeepsTheRoute) {
    startInACorridor();
    fix({150, 100});
    navigateTo('C');
    // Floor 3 is the one without a lift. Three seconds there are ample for a new search, but as it
    // finds nothing the old route has to stay.
    standAt({105, 100}, 3, 3);
    EXPECT_EQ(route(), "*BC");
    standAt({450, 100}, kLevel1, 1.1F);
    EXPECT_EQ(route(), "*DABC");
}

TEST_F(Routes, ArrivalIsToldInEveryFrameThereAndLeavingOnce) {
    startInACorridor();
    fix({150, 100});
    navigateTo('C');
    EXPECT_EQ(standAt({500, 100}, kLevel1), "");
    constexpr float kSeconds = 1.5F;
    const std::string arrived = arrivalsIn(kSeconds);
    // C lies at x = 500. Arrival counts up to 140 units away, so 360 arrives and 359 does not.
    // Leaving is told once, between there and 180 units: 320 reports it, while 319, at 181 units,
    // stays silent. The arrival is still remembered out there, so coming back to 330 reports the
    // leaving late. A second stay at 330 adds nothing until the user has arrived again.
    const std::pair<Point, std::string> walk[] = {
        {{359, 100}, ""}, {{360, 100}, arrived}, {{500, 200}, arrived}, {{320, 100}, "reroute buzz1"},
        {{330, 100}, ""}, {{400, 100}, arrived}, {{319, 100}, ""},      {{330, 100}, "reroute buzz1"},
        {{330, 100}, ""}, {{400, 100}, arrived},
    };
    for (const auto& [place, heard] : walk) EXPECT_EQ(standAt(place, kGround, kSeconds), heard) << place.x;
    // Having been to another floor is no reason to forget the arrival.
    EXPECT_EQ(standAt({400, 100}, kLevel1), "");
    EXPECT_EQ(standAt({330, 100}), "reroute buzz1");
}

TEST_F(Routes, TheRouteSearchedAgainIsANewOneToArriveBy) {
    startInACorridor();
    fix({150, 100});
    navigateTo('C');
    standAt({400, 100});
    // Too far from both the route and its end for any report.
    EXPECT_EQ(standAt({300, 200}, kGround, 1.5F), "");
    EXPECT_EQ(scene->getPathResult().startVertex->y, 200);
    // Within the leaving distance, but the arrival was on the way that is gone.
    EXPECT_EQ(standAt({340, 100}), "");
    EXPECT_EQ(standAt({400, 100}, kGround, 0.1F), arrivalsIn(0.1F));
}

TEST_F(Routes, ACallbackThatThrowsStopsNoLaterReport) {
    startInACorridor();
    fix({150, 100});
    navigateTo('C');
    const auto throwingOnce = [this](const char* word) {
        // The word is noted before the throw, so the trace shows the failed call too, but without
        // the buzz that would follow it. The flag is cleared before throwing, which lets later
        // calls pass.
        return [this, word, throws = true](auto&&...) mutable {
            note(word);
            if (std::exchange(throws, false)) throw std::runtime_error("The caller's own fault");
        };
    };
    scene->setArrivalDestinationCallback(throwingOnce("arrival"));
    scene->setRerouteCallback(throwingOnce("reroute"));
    // The caller catches what its callback threw around the frame, and plays on.
    const auto standAtCatching = [this](Point place) {
        fix(place);
        EXPECT_THROW(phone.frame(), std::runtime_error) << place.x;
        return takeTrace();
    };

    EXPECT_EQ(standAtCatching({450, 100}), "arrival");
    EXPECT_EQ(standAt({450, 100}, kGround, 0.1F), arrivalsIn(0.1F));
    EXPECT_EQ(standAtCatching({330, 100}), "reroute");
    // The leaving counts as told although its callback threw, so it is not repeated.
    EXPECT_EQ(standAt({330, 100}), "");
    EXPECT_EQ(standAt({400, 100}, kGround, 0.1F), arrivalsIn(0.1F));
    EXPECT_EQ(standAt({330, 100}), "reroute buzz1");
    EXPECT_THAT(log.errors(), Each(Not(HasSubstr("frame"))));
}

TEST_F(Routes, TheArrivalCallbackMaySetARoute) {
    startInACorridor();
    fix({150, 100});
    navigateTo('C');
    scene->setArrivalDestinationCallback([this](const PathResult& reached) {
        note(letters(reached));
        scene->setPathResult(scene->searchBestPath(kUser, 'A'));
        // Noted a second time to show that `reached` still holds the old route after the scene has
        // been given another. The new one ends at A, 350 units away, so no second arrival follows.
        note(letters(reached));
    });
    EXPECT_EQ(standAt({450, 100}), "*BC *BC buzz1");
    EXPECT_EQ(route(), "*BA");

    // Setting the route that was reached again makes an update in which the user is there still.
    scene->setArrivalDestinationCallback([this](const PathResult& reached) {
        note("arrival");
        scene->setPathResult(reached);
    });
    navigateTo('C');
    EXPECT_EQ(standAt({450, 100}, kGround, 0.1F), arrivalsIn(0.1F));
}

TEST_F(Routes, TheUserLiesOnTheShownFloorWithoutOneAndBlocksNoPath) {
    startInACorridor();
    EXPECT_TRUE(scene->searchBestPath(kUser, 'C').empty());
    scene->changeMapByIndex(1);
    fix({150, 100}, kNoFloor);
    // Without a floor of its own the position is taken to be on the shown one, here that of D and
    // E. The search from A to E must then pass the user by, and the user's vertex must not stay
    // behind in the shared graph.
    EXPECT_EQ(letters(scene->searchBestPath(kUser, 'E')), "*E");
    EXPECT_EQ(letters(scene->searchBestPath('A', 'E')), "ADE");
    EXPECT_EQ(venueData().vertexMap()->getCustomVertex(kUser), nullptr);
}

TEST_F(Routes, ASearchBetweenUnconnectedPlacesOfALargeVenueEnds) {
    constexpr int kSide = 40;
    std::string nodes = R"({"id": 0})";
    std::string paths = R"({"id": 0})";
    int pathCount = 0;
    const auto join = [&](int a, int b) {
        for (const auto& [from, to] : {std::pair{a, b}, {b, a}}) {
            paths += formatString(R"(,{"id": %d, "path_type_id": 1, "start_node_id": %d, "end_node_id": %d,
                                       "computed_distance": 1, "computed_duration": 1})",
                                  ++pathCount, from, to);
        }
    };
    for (int i = 0; i < 2 * kSide * kSide; ++i) {
        const int column = i % kSide;
        // The row starts again at 0 after 40 rows, so the node at i = 1600 gets no path to the row
        // before it. That splits the nodes into two grids of 40 by 40 with no way between them.
        const int row = i / kSide % kSide;
        nodes += formatString(R"(,{"id": %d, "map_id": 1, "x": %d, "y": %d})", i + 1, column, i / kSide);
        if (column > 0) join(i + 1, i);
        if (row > 0) join(i + 1, i + 1 - kSide);
    }
    venueData().parseJson(R"({"maps": [{"id": 1}], "nodes": [)" + nodes + R"(], "paths": [)" + paths + "]}");
    start();
    ASSERT_FALSE(scene->searchBestPath(1, kSide + 2).empty());

    const LogRecorder searchLog;
    // The last node lies in the other grid. The search has to give up with an empty result, and an
    // error that it logs may only be about its bound.
    EXPECT_THAT(scene->searchPossiblePath(1, 2 * kSide * kSide, 3), IsEmpty());
    EXPECT_THAT(searchLog.errors(), Each(HasSubstr("work bound")));
}

TEST_F(Routes, TheDebugWalkerTakesSixSecondsASegmentAndStartsAgain) {
    startInACorridor();
    scene->setPathResult(scene->searchBestPath('A', 'C'));
    node().configNavigation();
    // Both segments are 200 units long. Three seconds are half of the first, so x = 200; three
    // more reach B at 300, and 1.5 more a quarter of the second, 350. The last 4.5 complete it,
    // and the walker is back at A.
    for (const auto& [seconds, x] : {std::pair{3.0F, 200.0F}, {3, 300}, {1.5F, 350}, {4.5F, 100}}) {
        node().simulateNavigation(seconds);
        node().updateMapCoord(false, false, false, false);
        EXPECT_THAT(onScreen({x, 100}), IsAt(kCentre));
        EXPECT_THAT(Phone::centreOf(*floor().walker()), IsAt(kCentre));
        EXPECT_NEAR(drawnRotation(), 270, 0.01);
    }
}

TEST(RouteTracker, AStubFromTheUserIsNoSegment) {
    // The user stands `length` units from A. At 9 units the tracker skips that first piece and
    // begins with segment 1; at 10 it counts as segment 0.
    for (const auto& [length, segment] : {std::pair{9.0F, 1U}, {10, 0}}) {
        const Vertex user(kUser, {100, 100 - length}, 1);
        const Vertex a('A', {100, 100}, 1);
        const Vertex b('B', {200, 100}, 1);
        PathResult route;
        route.nodes = {{nullptr, &user, &a}, {&user, &a, &b}, {&a, &b, nullptr}};
        legacy::RouteTracker tracker;
        tracker.setRoute(route);
        tracker.follow({user.x, user.y, 0, 1}, 0, {});
        EXPECT_EQ(tracker.segmentIndex(), segment);
    }
}

}  // namespace
}  // namespace LUM::test
