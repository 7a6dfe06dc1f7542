/*
 * Draws small scenes and checks the pixels for order, cascading colour, blending, clipping, tilt,
 * batching and pixel snapping. Tests build nodes with the fixture's helpers, take a picture, and
 * compare areas or single points with values worked out by hand. Positions are in points with y
 * upwards, at two pixels a point, so a window of 100 points gives 200 pixels a side.
 */
#include <glm/trigonometric.hpp>

#include "DrawFixture.h"
#include "stage/draw/ClippingNode.h"
#include "stage/draw/DrawNode.h"

namespace stage {
namespace {

using namespace color;
using Drawing = DrawFixture;

// Clips its children to its own content size. The clip pushed in `beginDraw` has to be popped in
// `endDraw`, or it would go on cutting whatever is drawn next.
class RectClip : public Node {
public:
    explicit RectClip(Size size) { Node::setContentSize(size); }

protected:
    void beginDraw(Canvas& canvas, const Placement& at) override { canvas.pushClip(at, Rect::of(getContentSize())); }
    void endDraw(Canvas& canvas) override { canvas.popClip(); }
};

TEST_F(Drawing, GlobalZComesFirstThenLocalZThenTheOrderAdded) {
    // Each box reaches less far right than the one that must lie under it.
    const auto box = [](Node& parent, float width, Color color) { return addBox(parent, {0, 0, width, 50}, color); };
    box(*scene, 10, kMagenta)->setGlobalZOrder(700);
    Node* parent = box(*scene, 50, kGreen);
    box(*parent, 20, kWhite)->setLocalZOrder(1);
    box(*parent, 40, kBlue);
    add(*parent, DrawNode::create())->drawPolygon({{0, 0}, {30, 0}, {30, 50}, {0, 50}}, kYellow);
    box(*parent, 60, kRed)->setLocalZOrder(-1);
    // Global Z outranks the tree: this child lies under its own parent and under everything with
    // global Z 0.
    box(*parent, 70, kGrey)->setGlobalZOrder(-1);

    const Screenshot shot = shoot();
    float x = 0;
    // From left to right each strip of 10 points shows the topmost box that still reaches it. Blue
    // and yellow share local Z 0, so yellow, added later, lies on top.
    for (const Color color : {kMagenta, kWhite, kYellow, kBlue, kGreen, kRed, kGrey, kBlack}) {
        EXPECT_TRUE(shot.isFilled({x, 0, 10, 50}, color)) << color;
        x += 10;
    }
}

TEST_F(Drawing, OpacityAndColourReachChildrenOnlyWhereTheyCascade) {
    const struct {
        bool opacity;
        bool color;
        Color shown;
    } cases[] = {
        {false, false, kWhite}, {true, false, {128, 128, 128}}, {false, true, kRed}, {true, true, {128, 0, 0}}};
    Node* parent = add(*scene, Node::create());
    parent->setColor(kRed);
    parent->setOpacity(128);
    addBox(*parent, {0, 0, 50, 50}, kWhite);
    add(*parent, DrawNode::create())->drawDot({75, 75}, 20, kWhite);

    for (const auto& [opacity, color, shown] : cases) {
        parent->setCascadeOpacityEnabled(opacity);
        parent->setCascadeColorEnabled(color);
        const Screenshot shot = shoot();
        EXPECT_THAT(shot.at({25, 25}), IsAbout(shown));
        EXPECT_THAT(shot.at({75, 75}), IsAbout(shown));
    }
}

TEST_F(Drawing, AFrameOverATransparentBackgroundIsPremultiplied) {
    director().setClearColor({255, 255, 255, 0});
    addImage("half.png", LUM::test::plainImage(40, 40, {255, 0, 0, 128}));
    add(*scene, Sprite::create("half.png"), {10, 10});
    add(*scene, Sprite::create("half.png"), {30, 10})->setOpacity(128);
    add(*scene, Sprite::create("half.png"), {50, 10});
    add(*scene, DrawNode::create())->drawSegment({50, 10}, {90, 10}, 5, {0, 0, 255, 128});

    const Screenshot shot = shoot();
    EXPECT_THAT(shot.at({10, 10}), IsAbout(Color{128, 0, 0, 128}));
    EXPECT_THAT(shot.at({30, 10}), IsAbout(Color{64, 0, 0, 64}));
    // Blue at half alpha, {0, 0, 128, 128}, goes over the sprite's {128, 0, 0, 128}, of which half
    // remains: {64, 0, 128, 192}.
    EXPECT_THAT(shot.at({50, 10}), IsAbout(Color{64, 0, 128, 192}));
    EXPECT_THAT(shot.at({80, 10}), IsAbout(Color{0, 0, 128, 128}));
    // The clear colour has alpha 0, so its white must not survive in the frame.
    EXPECT_EQ(shot.at({50, 50}), kClear);
}

TEST_F(Drawing, ClipsNestAndHoldAcrossGlobalZ) {
    const Rect everywhere{-100, -100, 300, 300};
    Node* outer = add(*scene, create<RectClip>(Size{50, 50}), {10, 10});
    // In the window this clip spans 40 to 90, and the outer one 10 to 60. Only 40 to 60 is left
    // where both hold.
    Node* inner = add(*outer, create<RectClip>(Size{50, 50}), {30, 30});
    addBox(*inner, everywhere, kRed)->setGlobalZOrder(9);
    addBox(*outer, everywhere, kBlue)->setGlobalZOrder(1);
    // A clip without width hides all of its content. This box has the highest global Z, so it
    // would otherwise cover the whole picture.
    addBox(*add(*scene, create<RectClip>(Size{0, 50})), everywhere, kWhite)->setGlobalZOrder(10);
    // Drawn between the blue and the red box, yet under no clip, so it must show from edge to
    // edge.
    addBox(*scene, {0, 45, 100, 5}, kGreen)->setGlobalZOrder(5);

    const Screenshot shot = shoot();
    EXPECT_EQ(shot.bounds(Screenshot::like(kBlue)), (Rect{10, 10, 50, 50}));
    EXPECT_EQ(shot.bounds(Screenshot::like(kRed)), (Rect{40, 40, 20, 20}));
    EXPECT_TRUE(shot.isFilled({40, 40, 20, 20}, kRed));
    EXPECT_EQ(shot.bounds(Screenshot::like(kGreen)), (Rect{0, 45, 100, 5}));
}

TEST_F(Drawing, AStencilTurnsWithItsClippingNodeAndIsNotSeenItself) {
    const auto stencil = DrawNode::create();
    stencil->drawPolygon({{-20, -20}, {20, -20}, {20, 20}, {-20, 20}}, kWhite);
    stencil->drawDot({0, 20}, 15, kWhite);
    Node* clip = add(*scene, ClippingNode::create(stencil), {50, 50});
    clip->setRotation(45);
    // The clipping node has no child yet, so a stencil that drew itself would show here.
    EXPECT_EQ(drawnBounds(gl.frame()), Rect{});

    addBox(*clip, {-100, -100, 200, 200}, kRed);
    const Screenshot shot = shoot();
    // The square's corners now point along the axes and reach 28 points from the centre. The dot
    // has turned to about (64, 64); (60, 60) lies in both shapes, so an overlap must not cancel
    // out.
    for (const Vec2 inside : {Vec2(50, 50), Vec2(24, 50), Vec2(50, 24), Vec2(60, 60), Vec2(73, 73)}) {
        EXPECT_EQ(shot.at(inside), kRed);
    }
    // The first two lie inside the square only if it is not turned. The last is 19 points from the
    // dot's middle: beyond its radius of 15, but within the turned square that encloses the dot.
    for (const Vec2 outside : {Vec2(32, 32), Vec2(32, 68), Vec2(64, 83)}) EXPECT_EQ(shot.at(outside), kBlack);
}

TEST_F(Drawing, UnderTiltATouchHitsANodeJustWhereItIsDrawn) {
    scene->setClipPlanes(1, 1000);
    Node* ground = add(*scene, Layer::create());
    ground->setRotationX(-55);
    Node* box = addBox(*ground, {15, 25, 60, 70}, kRed);
    box->setRotation(20);

    const Screenshot shot = shoot();
    int wrong = 0;
    for (int y = 0; y < shot.heightPixels(); ++y) {
        for (int x = 0; x < shot.widthPixels(); ++x) {
            // Half a pixel is added to test the pixel's centre, and two pixels make a point.
            wrong += box->containsWindowPoint((Vec2(x, y) + 0.5F) / 2.0F) != (shot.pixel(x, y) == kRed);
        }
    }
    // Guards against an empty picture, where no pixel could disagree; the height below shows that
    // the ground really is tilted.
    EXPECT_GT(shot.count(Screenshot::like(kRed)), 5000);
    EXPECT_LT(drawnBounds(shot).height, 50);
    EXPECT_LE(wrong, 3) << "Only a pixel centre right on an edge may be in doubt";
}

TEST_F(Drawing, TheFarPlaneCutsATiltedGroundOff) {
    addBox(*scene, {0, -1000, 100, 2100}, kRed)->setRotationX(-60);
    const float eye = scene->getCamera().getEyeDistance();
    scene->setClipPlanes(1, eye + 50);

    // The box turns about its middle, at y = 50. At 60 degrees the ground is 50 points deep once
    // it has risen 50 / tan(60) = 28.9, and perspective then shrinks that by eye / (eye + 50).
    const float rise = 50 / std::tan(glm::radians(60.0F));
    const Rect drawn = drawnBounds(shoot());
    EXPECT_EQ(drawn.y, 0);
    EXPECT_NEAR(drawn.height, 50 + rise * eye / (eye + 50), 0.5);
}

TEST_F(Drawing, NeighboursOfOneTextureShareACallAndWhatCannotBeSeenCostsNone) {
    addImage("a.png", quarters());
    addImage("b.png", quarters());
    for (int i = 0; i < 2000; ++i) {
        add(*scene, Sprite::create("a.png"), {i % 100, i / 20})->setGlobalZOrder(i % 3);
        if (i % 100 != 0) continue;
        // These three would break up the batch if they were drawn: one lies right of the window,
        // one is transparent and one lies below.
        add(*scene, Sprite::create("b.png"), {111, 50});
        add(*scene, Sprite::create("b.png"), {50, 50})->setOpacity(0);
        add(*scene, DrawNode::create())->drawDot({50, -20}, 10, kRed);
    }
    gl.drawFrame();
    EXPECT_EQ(gl.counters().drawCalls, 1U);
    EXPECT_EQ(gl.counters().textureUploads, 1U);
    EXPECT_EQ(gl.counters().meshUploads, 0U);
}

TEST_F(Drawing, ACrispImageLandsOnWholePixelsUnlessItIsScaled) {
    struct Stripes : Node {
        // The offset adds to the node's position: 10.2 + 1.1 = 11.3 points is 22.6 pixels, so
        // without snapping the stripes would blur to grey.
        void draw(Canvas& canvas, const Placement& at) override { canvas.drawCrispImage(at, *texture, {1.1F, 0}); }
        RefPtr<Texture> texture =
            Texture::create(LUM::test::paintImage(41, 20, [](int x, int) { return x % 2 ? kBlack : kWhite; }), 2);
    };
    Node* stripes = add(*scene, create<Stripes>(), {10.2F, 10.3F});
    // Of 41 columns the 21 even ones are white, each 20 pixels high.
    EXPECT_EQ(shoot().count(Screenshot::like(kWhite)), 21 * 20);

    stripes->setScale(2);
    EXPECT_NEAR(drawnBounds(gl.frame()).width, 41, 0.5);
}

}  // namespace
}  // namespace stage
