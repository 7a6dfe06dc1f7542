/*
 * Checks the guidance for the current step: the turn ahead, the edge ids, distance and target
 * floor in the figures, and the message text. Turns and some figures are computed directly from
 * points or a route; the other tests start a trip with fix, toPoi and go, then read what the step
 * reported.
 */
#include <cmath>

#include "EngineFixture.h"

namespace LUM::test {
namespace {

using Steps = EngineFixture;

TEST(TurnKind, FollowsTheAngleBetweenTheLegs) {
    // Gives a point one unit from the origin; 57.29578 is the number of degrees in a radian.
    const auto toward = [](float degrees) {
        return Point(std::cos(degrees / 57.29578F), std::sin(degrees / 57.29578F));
    };
    const struct {
        float before;
        float after;
        Turn turn;
    } cases[] = {
        {0, 15, Turn::Straight}, {-80, 265, Turn::Straight}, {0, 90, Turn::Right},  {0, 250, Turn::Left},
        {90, 0, Turn::Left},     {250, 0, Turn::Right},      {0, 190, Turn::Right}, {190, 0, Turn::Left},
    };
    for (const auto& [before, after, turn] : cases) {
        // The point before the corner lies opposite to the heading, hence the 180.
        EXPECT_EQ(turnAt(toward(before + 180), {}, toward(after)), turn) << before << " to " << after;
    }
    // A leg without length has no direction, so it makes no turn.
    EXPECT_EQ(turnAt({}, {}, toward(90)), Turn::Straight);
}

TEST_F(Steps, FiguresNameTheEdgesAndTheTurnAhead) {
    const Venue venue = Venue{}
                            .floor("A--B---C\n       |\n       |\n       |\n       |\n       |\n       D--E")
                            .with(pois({poi(1, "E")}));
    load(venue);
    fix(1);
    toPoi(1);
    go();
    EXPECT_EQ(figures.edgeId, venue.pathId('A', 'B'));
    EXPECT_EQ(figures.nextEdgeId, venue.pathId('B', 'C'));
    EXPECT_EQ(figures.turn, Turn::Right);
    EXPECT_EQ(figures.metres, 2 + 4 + 3) << "all but the second leg of the turn";
    // The message counts the current leg in full, from A: 3 + 4 + 6 + 3 = 16, although the user
    // has already walked one metre of it.
    EXPECT_EQ(message, "1 QELMAP_NAV_FOLLOW_THE_ROUTE icon_navi_straight@2x.png 16s 16m type -1");
}

TEST_F(Steps, FiguresStopAtTheLastNode) {
    load(Venue{}.floor("A--B").floor("C").lift('B', 'C'));
    const PathResult route = engine.searchPath('A', 'C', 1, kAllPaths).at(0);

    // Node 1 is B, at the foot of the lift. Edge ids are 0 where the route has no further leg, and
    // -1 when there is no route at all.
    const StepFigures pastTheLift = stepFiguresOf(route, {NavigationStep::OnTheWay, 1, 1, 1});
    EXPECT_EQ(pastTheLift.edgeId, 0);
    EXPECT_EQ(pastTheLift.nextEdgeId, 0);
    EXPECT_EQ(stepFiguresOf(route, {NavigationStep::InLift, 1, 1, 1}).targetFloor, 2);
    EXPECT_EQ(stepFiguresOf(route, {NavigationStep::InLift, 2, 1, 1}).targetFloor, -1);
    EXPECT_EQ(stepFiguresOf(PathResult::NONE, {}).edgeId, -1);
}

TEST_F(Steps, TheVenueHasTheLastWords) {
    load(Venue{}
             .floor("A---------B")
             .with(pois({poi(1, "B", R"("not_covered":true,"last_step_message":)" + localized("Upstairs") + ",")}))
             .with(R"("path_types":[{"id":0,"message":)" + localized("Nearly there") + "}]"));
    fix(1);
    toPoi(1);
    go();
    EXPECT_EQ(message, "1 Nearly there icon_navi_straight@2x.png 10s 10m type 0");
    fix(9);
    EXPECT_EQ(message, "3 Upstairs\nShop 1 icon_nav_des_black@2x 0s 0m type 0");
}

}  // namespace
}  // namespace LUM::test
