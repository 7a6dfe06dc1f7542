/*
 * Checks the shapes of a `DrawNode`: smooth edges at any scale or tilt, line widths, uploads,
 * large meshes and bad numbers. Each test draws into one node that the fixture has put in the
 * scene, then measures the picture or reads the counters. The first test computes the ideal
 * picture itself and compares every pixel with it.
 */
#include <limits>

#include <glm/geometric.hpp>

#include "DrawFixture.h"
#include "stage/draw/DrawNode.h"

namespace stage {
namespace {

using namespace color;

class Shapes : public DrawFixture {
protected:
    DrawNode* shapes = add(*scene, DrawNode::create());
};

// Projects p onto the line and clamps to the ends, which gives the round caps. With a = (0, 0), b
// = (10, 0) and p = (13, 4) the factor 1.3 becomes 1, and the distance is 5. The points a and b
// must differ, or this divides by zero.
float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    return glm::distance(p, a + (b - a) * glm::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.0F, 1.0F));
}

TEST_F(Shapes, ASegmentHasRoundCapsAndAnEdgeOfOnePixelAtAnyScale) {
    const Vec2 a{20, 30};
    const Vec2 b{75, 62};
    for (const float scale : {0.02F, 1.0F, 50.0F}) {
        shapes->clear();
        shapes->setScale(scale);
        // Dividing by the scale cancels the node's own, so all three pictures should be the same.
        shapes->drawSegment(a / scale, b / scale, 12 / scale, kWhite);

        const Screenshot shot = shoot();
        float worst = 0;
        for (int y = 0; y < shot.heightPixels(); ++y) {
            for (int x = 0; x < shot.widthPixels(); ++x) {
                const float pixelsInside = 2 * (12 - distanceToSegment((Vec2(x, y) + 0.5F) / 2.0F, a, b));
                // A pixel whose centre lies right on the edge is half covered; half a pixel
                // further in it is full, half a pixel further out empty.
                const float coverage = glm::clamp(pixelsInside + 0.5F, 0.0F, 1.0F);
                worst = std::max(worst, std::abs(shot.pixel(x, y).r / 255.0F - coverage));
            }
        }
        EXPECT_LT(worst, 0.02) << "at scale " << scale;
    }
}

TEST_F(Shapes, UnderTiltASegmentFromBehindTheCameraKeepsItsThinEdge) {
    scene->setClipPlanes(1, 10'000);
    shapes->setPosition({50, 50});
    shapes->setRotationX(-65);
    shapes->drawSegment({0, -500}, {0, 300}, 15, kWhite);

    const Screenshot shot = shoot();
    EXPECT_TRUE(shot.isFilled({36, 0, 28, 50}, kWhite));
    const auto isGrey = [](Color pixel) { return pixel.r > 10 && pixel.r < 245; };
    for (const float y : {5.0F, 30.0F, 50.0F, 70.0F}) {
        // A band of 5 points has ten rows of pixels, and each row crosses two edges. Edges one
        // pixel wide thus give about 20 grey pixels.
        EXPECT_THAT(shot.count(isGrey, {0, y, 100, 5}), testing::AllOf(testing::Ge(10), testing::Le(30))) << y;
    }
}

TEST_F(Shapes, LinesKeepTheirWidthWhileOtherShapesScale) {
    shapes->setScale(2);
    shapes->setLineWidth(3);
    shapes->drawLine({5, 45}, {45, 45}, kGreen);
    shapes->drawLine({5, -0.25F}, {45, -0.25F}, kMagenta);
    shapes->drawCircle({36, 15}, 10, 12, kBlue);
    shapes->drawDot({36, 15}, 4, kYellow);
    shapes->drawPolygon({{5, 5}, {20, 5}, {20, 30}, {5, 30}}, kRed, 2, kWhite);

    const Screenshot shot = shoot();
    const auto boundsOf = [&](Color color) { return shot.bounds(Screenshot::like(color, 100)); };
    // The ends scale to x = 10 and 90, but the width stays 3, so 1.5 is added on every side.
    EXPECT_EQ(boundsOf(kGreen), (Rect{8.5F, 88.5F, 83, 3}));
    // This line runs from y = -2 to 1, and the window cuts off what is below 0.
    EXPECT_EQ(boundsOf(kMagenta).height, 1);
    EXPECT_EQ(boundsOf(kBlue), (Rect{50.5F, 8.5F, 43, 43}));
    EXPECT_EQ(shot.at({72, 43}), kBlack);
    EXPECT_EQ(boundsOf(kYellow), (Rect{64, 22, 16, 16}));
    // The border does scale: its width of 2 becomes 4, half of it outside the polygon's edge and
    // half inside.
    EXPECT_EQ(boundsOf(kWhite), (Rect{8, 8, 34, 54}));
    EXPECT_TRUE(shot.isFilled({12, 12, 26, 46}, kRed));
}

TEST_F(Shapes, AreUploadedOnlyWhenTheyChangeAndANewAlphaReachesThoseAlreadyDrawn) {
    shapes->drawDot({25, 50}, 10, kWhite.withAlpha(0.1F));
    gl.drawFrame();
    shapes->setPosition({1, 1});
    gl.drawFrame();
    // Moving the node does not change its mesh, so the second frame uploads nothing.
    EXPECT_EQ(gl.counters().meshUploads, 1U);

    // Replaces the alpha of 0.1 instead of multiplying it, and does not carry over to the dot
    // drawn later.
    shapes->setAlphaOfShapes(102);
    EXPECT_THAT(gl.frame().at({25, 50}), IsAbout(Color{102, 102, 102}));
    shapes->drawDot({75, 50}, 10, kWhite);
    EXPECT_EQ(gl.frame().at({75, 50}), kWhite);
    shapes->clear();
    EXPECT_EQ(drawnBounds(gl.frame()), Rect{});
}

TEST_F(Shapes, MoreThanSixteenBitsOfVerticesAllShow) {
    // At four vertices a dot these make 68,000, more than the 65,536 that 16-bit indices can tell
    // apart.
    for (int i = 0; i < 17'000; ++i) shapes->drawDot({10, 10}, 0.5F, kRed);
    shapes->drawDot({50, 50}, 5, kGreen);
    EXPECT_EQ(gl.frame().at({50, 50}), kGreen);
}

TEST_F(Shapes, NumbersThatAreNotFiniteDrawNothing) {
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        shapes->drawDot({bad, 50}, 5, kRed);
        shapes->drawSegment({0, 0}, {50, 50}, bad, kRed);
        shapes->drawLine({0, 0}, {50, bad}, kRed);
        shapes->drawCircle({50, 50}, bad, 12, kRed);
        shapes->drawPolygon({{0, 0}, {50, 0}, {50, 50}, {bad, 50}}, kRed, 1, kRed);
    }
    // Such shapes are refused when they are drawn, so nothing is stored; one bad corner drops the
    // whole polygon.
    EXPECT_TRUE(shapes->isEmpty());
}

}  // namespace
}  // namespace stage
