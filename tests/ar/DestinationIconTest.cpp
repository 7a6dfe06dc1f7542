/*
 * Checks where the destination icon puts its pin, and the clue that replaces it when the
 * destination is out of view. `look` sets the compass and draws the same view repeatedly; the
 * tests then read position, scale and rotation. Positions count from the middle of the view, with
 * x to the right and y upwards.
 */
#include "ArFixture.h"
#include "ar/DestinationIconNode.h"

namespace LUM::test {
namespace {

using namespace testing;

class DestinationIcon : public ArFixture {
protected:
    DestinationIcon() {
        // From A, B lies 20 m to the east.
        venueData().parseJson(
            Venue{}.floor("A-------------------B").floor("C--D").floor("E--F").stairs('B', 'C').lift('D', 'E').json());
        phone.show().addChild(node);
    }

    void look(const PathResult& route, float compass, float pitch, float viewAngle = 60) {
        engine.onCompassUpdate(compass);
        // The checks follow the last of 25 equal frames, so they do not depend on the view before.
        for (int frame = 0; frame < 25; ++frame) {
            node->drawIcon(route, 500, pitch, 0, 0, viewAngle);
            phone.frame();
        }
    }

    RefPtr<DestinationIconNode> node = DestinationIconNode::create();
};

TEST_F(DestinationIcon, ThePinIsProjectedThroughTheCameraAndScaledByDistance) {
    look(routeBetween('A', 'B'), 80, -10);
    EXPECT_TRUE(node->pin()->isShown());
    EXPECT_FALSE(node->clue()->isShown());
    // B lies at bearing 90. Facing 80 and looking 10 down puts it to the right of the middle and
    // above it.
    EXPECT_THAT(node->pin()->getPosition(), IsAt(87.2, 97.73));
    EXPECT_FLOAT_EQ(node->pin()->getScale(), 1);

    // On the floor of B this route has only B itself, hence the distance of 0.
    look(routeBetween('B', 'C'), 0, 0);
    EXPECT_THAT(node->pin()->getPosition(), IsAt(0, 0));
    EXPECT_FLOAT_EQ(node->pin()->getScale(), 1.5F) << "at distance 0";
}

TEST_F(DestinationIcon, TheClueShowsOnTheSideToTurnTo) {
    // The rotation is 0 on the left and grows clockwise: 90 at the top, 180 on the right, 270 at
    // the bottom, with the corners in between. Compass 265 is 175 past the destination, so the
    // clue says left; 275 is 185 past it, so right is shorter.
    const struct {
        float compass, pitch, x, y, rotation;
    } cases[] = {
        {130, 0, -145, 0, 0},     {50, 0, 145, 0, 180},     {90, -40, 0, 275, 90},      {90, 40, 0, -310, 270},
        {50, -40, 145, 275, 135}, {50, 40, 145, -310, 225}, {130, 40, -145, -310, 315}, {130, -40, -145, 275, 45},
        {265, 0, -145, 0, 0},     {275, 0, 145, 0, 180},    {180, 0, -145, 0, 0},       {0, 0, 145, 0, 180},
    };
    const PathResult route = routeBetween('A', 'B');
    for (const auto& [compass, pitch, x, y, rotation] : cases) {
        SCOPED_TRACE(formatString("compass %g, pitch %g", compass, pitch));
        look(route, compass, pitch);
        EXPECT_FALSE(node->pin()->isShown());
        EXPECT_TRUE(node->clue()->isShown());
        EXPECT_THAT(node->clue()->getPosition(), IsAt(x, y));
        EXPECT_EQ(node->clue()->getRotation(), rotation);
        // Turning the icon back by the same angle keeps it upright inside the turned clue.
        EXPECT_EQ(node->clue()->icon()->getRotation(), -rotation);
    }
    look(route, 90, 0);
    EXPECT_TRUE(node->pin()->isShown());
}

TEST_F(DestinationIcon, StandsForTheWayOffTheFloor) {
    const PathResult route = routeBetween('A', 'F');
    const PathResult run = DestinationIconNode::getFirstSubPath(route);
    ASSERT_EQ(letters(run), "AB");
    EXPECT_EQ(DestinationIconNode::getDestinationType(run.nodes.front()), Edge::PathType::None);
    EXPECT_EQ(DestinationIconNode::getDestinationType(run.nodes.back()), Edge::PathType::StairsUp);
    EXPECT_EQ(DestinationIconNode::getDestinationType(route.nodes.back()), Edge::PathType::Walk);
    // For the whole route this is the floor where it ends, not the one where it starts.
    EXPECT_EQ(DestinationIconNode::getCurrentFloor(route).getId(), 3);

    look(route, 90, 0);
    EXPECT_EQ(node->pin()->getTexture(), stage::Sprite::create("pin_gen_stairs2x.png")->getTexture());
    EXPECT_EQ(node->clue()->icon()->getTexture(), stage::Sprite::create("clue_gen_stairs2x.png")->getTexture());
}

TEST_F(DestinationIcon, WithoutAViewAngleItShowsNothingAndSaysSoOnce) {
    look(routeBetween('A', 'B'), 90, 0, 0);
    EXPECT_FALSE(node->isShown());
    // The 25 frames drawn by `look` must not repeat the message.
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("view angle")));
}

}  // namespace
}  // namespace LUM::test
