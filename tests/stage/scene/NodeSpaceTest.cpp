/*
 * Checks the transforms between nodes, scene and window, flat as well as in perspective. Tests
 * change nodes step by step and compare converted points with coordinates worked out by hand, or
 * project a point into the window and ask the node to find it again. The numbers rest on a window
 * of 400 by 600 points.
 */
#include <cmath>
#include <functional>

#include <gmock/gmock.h>

#include "support/stage/SceneTest.h"

namespace stage {
namespace {

using NodeSpace = LUM::test::SceneTest;

// Only x and y are compared, to within a hundredth of a point, so a projected point with a depth
// fits as well.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01F;
}

/// In the window, with the depth from -1 to 1 as z.
glm::vec3 project(const Scene& scene, const Node& node, Vec2 point) {
    const glm::vec4 clip =
        scene.getCamera().getViewProjection() * node.getNodeToWorldTransform() * glm::vec4(point, 0, 1);
    // After the division by w the visible range is -1 to 1. Adding 1 and halving turns it into 0
    // to 1, so that 0 lands in the middle of the window.
    return {(Vec2(clip) / clip.w + 1.0F) / 2.0F * director().getWindowSize().toVec2(), clip.z / clip.w};
}

TEST_F(NodeSpace, EveryChangeOfAnAncestorMovesItsDescendants) {
    Node* node = addTo(scene);
    const Node* descendant = addTo(addTo(node));
    // The steps build on each other. After the sizing the point lies at (-10, -10) from the node's
    // position; scale 2 makes that (-20, -20) and the clockwise quarter turn (-20, 20), which
    // gives (80, 220).
    const struct {
        std::function<void()> change;
        Vec2 expected;
    } steps[] = {
        {[] {}, {10, 0}},
        {[&] {
             node->setPosition({100, 200});
         },
         {110, 200}},
        {[&] { node->setAnchorPoint(anchor::kCentre); }, {110, 200}},
        {[&] {
             // The centre anchor is now 20 right of and 10 above the corner, so the content shifts
             // by (-20, -10), from (110, 200) to (90, 190).
             node->setContentSize({40, 20});
         },
         {90, 190}},
        {[&] { node->setScale(2); }, {80, 180}},
        {[&] { node->setRotation(90); }, {80, 220}},
        {[&] { node->setIgnoreAnchorPointForPosition(true); }, {100, 230}},
        {[&] { node->setAnchorPoint(anchor::kBottomLeft); }, {100, 180}},
        {[&] { scene->setScale(0.5F); }, {150, 240}},
    };
    for (const auto& [change, expected] : steps) {
        change();
        EXPECT_THAT(descendant->convertToWorldSpace({10, 0}), IsAt(expected.x, expected.y));
        EXPECT_THAT(descendant->convertToNodeSpace(expected), IsAt(10, 0));
    }

    // The box is in the parent's space, so the scene's scale has no part in it. The size of 40 by
    // 20, doubled and turned clockwise about the corner at (100, 200), covers 40 by 80 points
    // below it, from y 120 up.
    const Rect box = node->getBoundingBox();
    EXPECT_THAT(box, testing::FieldsAre(testing::FloatNear(100, 0.01F), testing::FloatNear(120, 0.01F),
                                        testing::FloatNear(40, 0.01F), testing::FloatNear(80, 0.01F)));
}

TEST_F(NodeSpace, WhatLiesFlatIsHitUpToItsBorders) {
    Node* node = addTo(scene);
    node->setPosition({30, 70});
    EXPECT_FALSE(node->containsWindowPoint({30, 70}));

    node->setContentSize({50, 20});
    EXPECT_THAT(project(*scene, *node, {50, 20}), IsAt(80, 90));
    for (const Vec2 inside : {Vec2(30, 70), Vec2(80, 90), Vec2(30, 90)}) EXPECT_TRUE(node->containsWindowPoint(inside));
    for (const Vec2 outside : {Vec2(29.9F, 70), Vec2(80, 90.1F), Vec2(NAN, 80)}) {
        EXPECT_FALSE(node->containsWindowPoint(outside));
    }

    // Scale 0 has no inverse, so nothing is hit and the conversion falls back to the origin.
    node->setScale(0);
    EXPECT_FALSE(node->containsWindowPoint({30, 70}));
    EXPECT_EQ(node->convertToNodeSpace({1, 2}), Vec2(0, 0));
}

TEST_F(NodeSpace, ATiltedMapIsHitWhereItIsSeenAndItsPinsStandUpright) {
    Node* tilt = addTo(scene);
    Node* map = addTo(tilt);
    Node* pin = addTo(map);
    map->setPosition({100, 200});
    map->setRotation(30);
    map->setScale(4);
    // The pin undoes the map's rotation of 30 and scale of 4, and its 40 about the X axis will
    // undo the tilt.
    pin->setRotation(-30);
    pin->setScale(0.25F);
    pin->setRotationX(40);
    EXPECT_THAT(project(*scene, *map, {0, 0}), IsAt(100, 200));
    tilt->setRotationX(-40);

    EXPECT_LT(map->getNodeToWorldTransform()[3].z, 0);
    for (const Vec2 point : {Vec2(0, 0), Vec2(20, 50), Vec2(-10, 5)}) {
        EXPECT_THAT(map->unproject(project(*scene, *map, point)).value(), IsAt(point.x, point.y));
    }
    EXPECT_FALSE(map->unproject({200, 5000})) << "above the horizon";
    // A matrix that only rotates and has 1 along its whole diagonal does not rotate at all, so the
    // pin faces the viewer at its natural size.
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(pin->getNodeToWorldTransform()[axis][axis], 1, 1e-5);
}

TEST_F(NodeSpace, OtherClipPlanesShowMoreDepthAndMoveNothing) {
    Node* tilt = addTo(scene);
    tilt->setRotationX(-40);
    const glm::vec3 before = project(*scene, *tilt, {50, 900});
    // A depth above 1 lies beyond the far plane, so the point is cut off until the planes are
    // moved.
    EXPECT_GT(before.z, 1);

    scene->setClipPlanes(10, scene->getCamera().getEyeDistance() + 2 * kWindow.height);
    const glm::vec3 after = project(*scene, *tilt, {50, 900});
    EXPECT_LT(after.z, 1);
    EXPECT_THAT(after, IsAt(before.x, before.y));
    // About 519.6 points, the distance at which a height of 600 fills an angle of 60 degrees: 300
    // / tan(30°).
    EXPECT_NEAR(scene->getCamera().getEyeDistance(), 300 * std::sqrt(3), 0.01);
}

}  // namespace
}  // namespace stage
