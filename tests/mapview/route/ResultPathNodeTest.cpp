/*
 * Draws a route from floor 1 to floor 2 on a simulated phone, then checks pixels of a screenshot
 * and the markers, pin and arrows that the drawing leaves. The fixture's route comes from a graph
 * of its own; two tests also load a venue into DataManager. Switches of the shared engine are set
 * before drawResultPath(), whose result depends on them.
 */
#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "mapview/route/ResultPathNode.h"
#include "navigation/CoreEngine.h"
#include "route/VertexMap.h"
#include "support/Venue.h"
#include "support/view/Phone.h"

namespace LUM::test {
namespace {

using namespace testing;

constexpr stage::Color kOuter{74, 144, 226};
constexpr stage::Color kInner{154, 198, 220};

// Members are initialised in the order of their declaration, and the set-up relies on it: scene
// comes from phone, graph from venue and route from graph.
class RouteDrawing : public Test {
protected:
    RouteDrawing() { scene.addChild(node); }

    Phone phone;
    stage::Scene& scene = phone.show();
    RefPtr<ResultPathNode> node = ResultPathNode::create();
    const Venue venue = Venue{}.floor("A-------------------B").floor("C---------D").lift('B', 'C');
    const VertexMap graph{venue.nodes(), venue.paths()};
    const PathResult route = graph.searchPath('A', 'D', 1);
};

TEST_F(RouteDrawing, DrawsTheFloorsLineAndMarksWhereItLeaves) {
    node->drawResultPath(route, 1, 1, 0);
    // A lies at (100, 100) on the plan, which is (50, 590) in the window.
    const Screenshot picture = phone.picture();
    EXPECT_EQ(picture.at({80, 590}), kInner);
    EXPECT_EQ(picture.at({80, 595}), kOuter);
    EXPECT_EQ(picture.at({80, 597}), stage::color::kBlack);
    ASSERT_THAT(node->getFloorSwitchingNodes(), SizeIs(1));
    // B is at (300, 100) on the plan and two plan units make one point, so it lies 200 / 2 = 100
    // points right of A, at 50 + 100. The tag names the far end of the lift, C.
    EXPECT_EQ(node->getFloorSwitchingNodes()[0]->getPosition(), stage::Vec2(150, 590));
    EXPECT_EQ(node->getFloorSwitchingNodes()[0]->getTag(), 'C');

    coreEngine().setPreviewModeEnabled(true);
    node->drawResultPath(route, 1, 1, 0);
    EXPECT_TRUE(node->isEmpty());
    EXPECT_THAT(node->getFloorSwitchingNodes(), SizeIs(1));
}

TEST_F(RouteDrawing, ThePinStandsOnTheLastFloorOutlastsArrivalAndGoesWithTheRoute) {
    coreEngine().setEnableOverViewMode(true);
    node->setDestPosition({200, 100});
    node->drawResultPath(route, 1, 1, 0);
    EXPECT_EQ(node->getDestinationPin(), nullptr);

    // At a map scale of 0.5 and a rotation of 30 the pin gets the inverse, 1 / 0.5 = 2 and -30,
    // which keeps its size and direction on the screen.
    node->drawResultPath(route, 2, 0.5F, 30);
    node->hideSearchPath();
    ASSERT_NE(node->getDestinationPin(), nullptr);
    EXPECT_EQ(node->getDestinationPin()->getPosition(), stage::Vec2(100, 590));
    EXPECT_EQ(node->getDestinationPin()->getScale(), 2);
    EXPECT_EQ(node->getDestinationPin()->getRotation(), -30);
    EXPECT_TRUE(node->isEmpty());

    coreEngine().clearSearchResult();
    // The child that is left is node itself.
    EXPECT_THAT(scene.getChildren(), SizeIs(1));
}

TEST_F(RouteDrawing, AStaticMapIsDrawnOrangeAndWithoutArrows) {
    const Venue staticMap =
        Venue{}
            .floor("A-------------------B")
            .with(R"("maps":[{"id":1,"name":"L1","width":1024,"height":1024,"tile_size":256,"static_map":true}])");
    ASSERT_TRUE(DataManager::getInstance()->parseJson(staticMap.json()));
    coreEngine().setShowCurrentPathResult(true);
    node->drawResultPath(DataManager::getInstance()->vertexMap()->searchPath('A', 'B', 1), 1, 1, 0);
    phone.play(2);
    const Screenshot picture = phone.picture();
    for (const float y : {590, 595}) EXPECT_EQ(picture.at({80, y}), (stage::Color{229, 111, 0})) << y;
    EXPECT_THAT(node->getArrows().getChildren(), IsEmpty());
}

TEST_F(RouteDrawing, InALiftOnlyThePinAndItsCallOutAreDrawn) {
    ASSERT_TRUE(DataManager::getInstance()->parseJson(venue.json()));
    coreEngine().setEnableOverViewMode(true);
    node->drawResultPath(route, 2, 1, 0);
    ASSERT_NE(node->getDestinationPin(), nullptr);
    EXPECT_FALSE(node->isEmpty());

    // The overview holds the user still, so it is off while the fix in the lift comes in.
    coreEngine().setEnableOverViewMode(false);
    coreEngine().onIndoorLocationUpdate(BeaconType::Lift, {110, 100, 0, 1});
    coreEngine().setEnableOverViewMode(true);
    node->hideCallOut();
    node->drawResultPath(route, 2, 1, 0);
    node->drawResultPath(route, 2, 1, 0);
    EXPECT_TRUE(node->isEmpty());
    EXPECT_THAT(node->getFloorSwitchingNodes(), IsEmpty());
    EXPECT_THAT(node->getDestinationPin()->getChildren(), SizeIs(1)) << "one new call-out";
}

TEST_F(RouteDrawing, ArrowsStayFewOnASegmentOfAnyLength) {
    const VertexMap far({{1, 1, {}, 0, 100}, {2, 1, {}, 1e9F, 100}}, {{1, 1, 1, 2, true, 1, 1}});
    coreEngine().setShowCurrentPathResult(true);
    node->drawResultPath(far.searchPath(1, 2, 1), 1, 1, 0);
    phone.play(3);
    // The lower bound keeps an empty trail from passing; the upper one holds although the segment
    // is 1e9 units long.
    EXPECT_THAT(node->getArrows().getChildren(), SizeIs(AllOf(Gt(10), Le(ArrowTrail::kMostArrows))));
}

}  // namespace
}  // namespace LUM::test
