/*
 * Draws routes through a small venue with the AR path node and checks its line, arrow head, pin,
 * running arrows and floor-change marks. `routeBetween` makes a route the engine's own, `draw`
 * hands it to the node and plays a frame, and the tests then read the parts. Several tests draw
 * again with another floor, mode or position, because a redraw must remove what no longer applies
 * and reuse what does.
 */
#include "ArFixture.h"
#include "ar/AugmentedRealityPathNode.h"
#include "stage/text/TextCounters.h"

namespace LUM::test {
namespace {

using namespace testing;
using stage::Vec2;
using DrawMode = AugmentedRealityPathNode::DrawMode;

// A metre is 5 points, and A lies at (50, 450).
class ArRoute : public ArFixture {
protected:
    ArRoute() {
        // A character of the plan is a metre, or 5 points. B is therefore at (70, 450), C at (80,
        // 450), D at (225, 450) and E at (70, 430).
        venueData().parseJson(Venue{}
                                  .floor("A---B-C----------------------------D\n"
                                         "    |\n"
                                         "    |\n"
                                         "    |\n"
                                         "    E")
                                  .floor("F---------G")
                                  .escalator('D', 'F')
                                  .json());
        floor->setContentSize({500, 500});
        floor->addChild(node);
        phone.show().addChild(floor);
    }

    void draw(const PathResult& route, int floorId = 1, DrawMode mode = DrawMode::AugmentedReality, bool show = true) {
        node->drawResultPath(route, floorId, 10, 30, mode, show);
        phone.frame();
    }

    std::vector<Vec2> arrowPlaces() const {
        std::vector<Vec2> places;
        for (const auto& arrow : node->arrows().getChildren()) {
            // Hidden arrows remain children of the node, so only the visible ones count.
            if (arrow->isVisible()) places.push_back(arrow->getPosition());
        }
        return places;
    }

    RefPtr<stage::Node> floor = stage::Node::create();
    RefPtr<AugmentedRealityPathNode> node = AugmentedRealityPathNode::create();
};

TEST_F(ArRoute, TheLineEndsInAnArrowHeadSixMetresAhead) {
    // Six metres are 30 points. From A to E, 20 lead to B and 10 go down, which gives (70, 440).
    // From E to B the route is only 20 long, so the head stops at B. Rotation counts clockwise
    // from up.
    const struct {
        char from, to;
        Vec2 head;
        float rotation;
    } cases[] = {
        {'A', 'E', {70, 440}, 180},  // Round the corner.
        {'A', 'D', {80, 450}, 90},   // Exactly on C.
        {'E', 'B', {70, 450}, 0},    // The route ends sooner.
        {'D', 'A', {195, 450}, 270},
    };
    for (const auto& [from, to, head, rotation] : cases) {
        SCOPED_TRACE(formatString("%c to %c", from, to));
        draw(routeBetween(from, to));
        ASSERT_EQ(node->line().getNumberOfSubPath(), 1);
        EXPECT_THAT(node->line().subPaths()[0].points.back(), IsAt(head.x, head.y));
        EXPECT_TRUE(node->arrowHead().isRunning());
        EXPECT_THAT(node->arrowHead().getPosition(), IsAt(head.x, head.y));
        EXPECT_NEAR(node->arrowHead().getRotation(), rotation, 0.01);
    }

    // The route changes floor at D, so D is its only node on floor 1.
    draw(routeBetween('D', 'G'));
    EXPECT_FALSE(node->arrowHead().isRunning()) << "one node has no direction";
}

TEST_F(ArRoute, NothingOfAnotherFloorStaysBehind) {
    const PathResult route = routeBetween('A', 'E');
    draw(route);
    EXPECT_THAT(node->pin()->getPosition(), IsAt(70, 430));
    // `draw` passes an angle of 30, and the pin is turned back by it.
    EXPECT_EQ(node->pin()->getRotation(), -30);

    draw(route, 2);
    EXPECT_EQ(node->line().getNumberOfSubPath(), 0);
    EXPECT_FALSE(node->arrowHead().isRunning());
    EXPECT_FALSE(node->pin()->isVisible());
}

TEST_F(ArRoute, InALiftOnlyTheLineAndItsArrowsGo) {
    const PathResult route = routeBetween('A', 'E');
    draw(route);
    ASSERT_THAT(arrowPlaces(), Not(IsEmpty()));

    // Only the beacon type matters here: the same position with an ordinary beacon brings the line
    // back below.
    standAt({250, 250}, 1, BeaconType::Lift);
    draw(route);
    EXPECT_EQ(node->line().getNumberOfSubPath(), 0);
    EXPECT_THAT(arrowPlaces(), IsEmpty());
    EXPECT_TRUE(node->arrowHead().isRunning() && node->pin()->isVisible());

    standAt({250, 250});
    draw(route);
    EXPECT_EQ(node->line().getNumberOfSubPath(), 1);
    EXPECT_THAT(arrowPlaces(), Not(IsEmpty()));
}

TEST_F(ArRoute, TheArrowsRunStraightUpUntilItIsShownAndRepeatEachSecond) {
    const PathResult route = routeBetween('A', 'D');
    draw(route, 1, DrawMode::AugmentedReality, false);
    EXPECT_FALSE(node->line().isVisible() || node->arrowHead().isRunning());
    // A lies at x = 50, so arrows running straight up from it keep that x.
    EXPECT_THAT(arrowPlaces(), AllOf(SizeIs(Gt(3)), Each(Field(&Vec2::x, 50))));

    draw(route);
    phone.play(0.2F);
    EXPECT_THAT(arrowPlaces(), AllOf(Not(IsEmpty()), Each(Field(&Vec2::y, 450))));
    const Vec2 first = arrowPlaces().at(0);
    const auto sprites = node->arrows().getChildren();
    phone.play(0.5F);
    EXPECT_GT(arrowPlaces().at(0).x, first.x + 1);
    phone.play(0.5F);
    // Two plays of 0.5 seconds make a full second, after which the arrows are back where they
    // were.
    EXPECT_THAT(arrowPlaces().at(0), IsAt(first.x, first.y));
    // The same sprites must be moved along, not replaced by new ones.
    EXPECT_TRUE(node->arrows().getChildren() == sprites);
}

TEST_F(ArRoute, PlainModeMarksAChangeOfFloorAndShapesItsCaptionOnce) {
    const PathResult route = routeBetween('A', 'G');
    draw(route, 1, DrawMode::Plain);
    // From A to D it is 35 metres, at 5 points each.
    EXPECT_FLOAT_EQ(node->line().getTotalLength(), 175);
    ASSERT_THAT(node->getFloorSwitchingNodes(), SizeIs(1));
    EXPECT_THAT(node->getFloorSwitchingNodes()[0]->getPosition(), IsAt(225, 450));
    // The tag is the letter of the node reached on the other floor.
    EXPECT_EQ(node->getFloorSwitchingIndicatorNodes()[0]->getTag(), 'F');

    // Draws once at this scale, so that the caption is shaped before the count is taken. An equal
    // draw must then shape nothing and add no second mark.
    node->drawResultPath(route, 1, 1, 0, DrawMode::Plain, true);
    phone.picture("plain-mode");
    const std::size_t shapings = stage::textCounters().shapings;
    node->drawResultPath(route, 1, 1, 0, DrawMode::Plain, true);
    phone.picture();
    EXPECT_EQ(stage::textCounters().shapings, shapings);
    EXPECT_THAT(node->getChildren(), SizeIs(1));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(ArRoute, ClearingTheResultOrHidingTakesTheRouteAway) {
    const PathResult route = routeBetween('A', 'D');
    draw(route);
    engine.clearSearchResult();
    // Only the path node itself is left on the floor.
    EXPECT_THAT(floor->getChildren(), SizeIs(1));
    EXPECT_THAT(node->getChildren(), IsEmpty());

    node->hideSearchPath();
    // While hidden, a draw must not bring the arrows back.
    draw(route);
    EXPECT_THAT(arrowPlaces(), IsEmpty());
    node->showSearchPath();
    draw(route);
    // The path node and three siblings that it adds to its own parent.
    EXPECT_THAT(floor->getChildren(), SizeIs(4));
}

TEST_F(ArRoute, LeavesTheHookOfItsSuccessorAlone) {
    const auto successor = AugmentedRealityPathNode::create();
    // The successor has set the engine's callback by now, so the older node must not clear it as
    // it goes.
    node->removeFromParent();
    node = nullptr;
    EXPECT_TRUE(engine.clearSearchResultCallback);
}

}  // namespace
}  // namespace LUM::test
