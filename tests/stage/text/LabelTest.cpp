/*
 * Draws labels in a GL context and judges them by their pixels, where ink is whatever differs from
 * the white background and positions are in points. The fixture gives each test a fresh stage with
 * fonts, zeroed counters and a running scene, to which add attaches black labels. The later tests
 * read textCounters and Texture::usage instead, to check that text is shaped and rasterised only
 * when needed and that its texture goes when it is no longer seen.
 */
#include <gmock/gmock.h>

#include "stage/Director.h"
#include "stage/text/Label.h"
#include "stage/text/TextCounters.h"
#include "support/LogRecorder.h"
#include "support/stage/FreshStage.h"
#include "support/stage/GlContext.h"
#include "support/stage/TestFonts.h"

namespace stage {
namespace {

using namespace LUM::test;

/// A white window of 240 x 160 points, at three pixels a point.
class LabelTest : public testing::Test {
protected:
    // Members are initialised before this body, so the GL context and the scene exist by the time
    // the stage is reset.
    LabelTest() {
        resetStage();
        loadTestFonts();
        textCounters() = {};
        director().setClearColor(color::kWhite);
        director().runScene(scene);
    }

    /// Black, with its bottom left at `corner`.
    RefPtr<Label> add(const std::string& text, const TextFormat& format, Vec2 corner) {
        auto label = Label::create(text, format);
        label->setTextColor(color::kBlack);
        label->setAnchorPoint(anchor::kBottomLeft);
        label->setPosition(corner);
        scene->addChild(label);
        return label;
    }

    /// The shapings and the rasterisations up to the end of another frame, since the last call.
    std::pair<int, int> work(float seconds = 0) {
        // Draws first, because the counts sought are those of the work a frame sets off. The
        // exchange then zeroes them for the next call.
        gl.drawFrame(seconds);
        const TextCounters done = std::exchange(textCounters(), {});
        return {done.shapings, done.rasterisations};
    }

    // 720 x 480 pixels at density 3 give the 240 x 160 points.
    GlContext gl{720, 480, 3};
    RefPtr<Scene> scene = Scene::create();
    const Screenshot::Filter ink = Screenshot::unlike(color::kWhite);
};

TEST_F(LabelTest, WrapsLatinAndChineseIntoCentredLines) {
    const TextFormat format{"Helvetica", 15, {100, 0}, HorizontalAlignment::Centre};
    const auto latin = add("Café Ångström, jetty gateway", format, {10, 90});
    const auto chinese = add("香港國際機場，一號客運大樓 Gate 12", format, {130, 90});
    const Screenshot shot = gl.frame();
    shot.save("label-wrapped");

    for (const Label* label : {latin.get(), chinese.get()}) {
        // Three lines of 18 points, which start at 90, 108 and 126 in the loop below.
        ASSERT_FLOAT_EQ(label->getContentSize().height, 54);
        const Rect box = label->getBoundingBox();
        // Ten points wider than the label on either side, so that equal counts mean no ink lies
        // outside its box. The two areas meet at x = 120 without overlapping.
        const Rect around{box.x - 10, 80, 120, 80};
        EXPECT_EQ(shot.count(ink, around), shot.count(ink, box));
        for (const float y : {90.0F, 108.0F, 126.0F}) {
            const Rect line = shot.bounds(ink, {box.x, y, 100, 18});
            EXPECT_GT(line.height, 10);
            EXPECT_NEAR(line.x + line.width / 2, box.x + 50, 5);
        }
    }
    // Signs for missing glyphs would all look alike.
    EXPECT_NE(shot.count(ink, {135, 126, 15, 18}), shot.count(ink, {150, 126, 15, 18}));
    // Sharp letters are solid black inside with grey only at the edges. Scaled ones would be
    // mostly grey.
    EXPECT_GT(shot.count(Screenshot::like(color::kBlack)), shot.count(ink) / 3) << "the letters are blurred";

    // Textures are lost with the context, so an equal frame shows that they were made again.
    gl.loseAndRecreate();
    EXPECT_EQ(gl.frame(), shot);
}

TEST_F(LabelTest, AlignsWithinItsDimensions) {
    // The box spans 20 to 220 across and 20 to 140 up. The glyph is 20 wide, so its centre is 10
    // from a side, at 30 or 210. Its line is 24 high, so the centre is 12 from the top or bottom,
    // at 128 or 32.
    const struct {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
        Vec2 centre;
    } cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, {30, 128}},
        {HorizontalAlignment::Centre, VerticalAlignment::Centre, {120, 80}},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, {210, 32}},
    };
    const auto label = add("国", {"", 20, {200, 120}}, {20, 20});
    for (const auto& [horizontal, vertical, centre] : cases) {
        label->setHorizontalAlignment(horizontal);
        label->setVerticalAlignment(vertical);
        const Rect shown = gl.frame().bounds(ink);
        EXPECT_NEAR(shown.x + shown.width / 2, centre.x, 1.5);
        EXPECT_NEAR(shown.y + shown.height / 2, centre.y, 1.5);
    }
}

TEST_F(LabelTest, ClampingCutsWhatOverflows) {
    const Rect box{20, 100, 112, 20};
    const auto label = add("Twenty percent off everything today", {"", 16, box.size()}, {box.x, box.y});
    const Screenshot overflowing = gl.frame();
    // The box ends at 100, so the text must have wrapped onto lines below it.
    EXPECT_LT(overflowing.bounds(ink).y, 85);

    label->setOverflow(Overflow::Clamp);
    const Screenshot clamped = gl.frame();
    EXPECT_EQ(clamped.count(ink), clamped.count(ink, box));
    // Clamping may only cut: the ink left has to be where it was before, neither moved nor wrapped
    // anew.
    EXPECT_EQ(clamped.bounds(ink), overflowing.bounds(ink, box));

    // Now a single line is higher than the box of 20 points, and it must be cut through rather
    // than left out.
    label->setFontSize(30);
    const Screenshot cut = gl.frame();
    cut.save("label-clamped");
    EXPECT_GT(cut.count(ink), 0);
    EXPECT_EQ(cut.count(ink), cut.count(ink, box));
}

TEST_F(LabelTest, TheOutlineSurroundsTheLettersAndCoversNone) {
    const auto label = add("Atrium 中庭", {"", 36}, {20, 60});
    label->setTextColor(color::kBlue);
    const Screenshot plain = gl.frame();
    label->setOutline(color::kRed, 2);
    const Screenshot outlined = gl.frame();
    outlined.save("label-outlined");

    // A tolerance of 0 counts only the pixels that are wholly letter. An outline drawn over the
    // letters would lower this number.
    const int letters = plain.count(Screenshot::like(color::kBlue, 0));
    EXPECT_NEAR(outlined.count(Screenshot::like(color::kBlue, 0)), letters, letters / 100);
    const Rect inner = plain.bounds(ink);
    const Rect outer = outlined.bounds(Screenshot::like(color::kRed));
    // Two points are added on each side, so the left edge moves by 2 and the sizes grow by 4.
    EXPECT_NEAR(outer.x, inner.x - 2, 0.7);
    EXPECT_NEAR(outer.width, inner.width + 4, 1);
    EXPECT_NEAR(outer.height, inner.height + 4, 1);

    label->setTextColor(color::kGreen);
    EXPECT_NEAR(gl.frame().count(Screenshot::like(color::kGreen, 0)), letters, letters / 100);
}

TEST_F(LabelTest, StaysOnItsAnchorInTheFrameOfAChange) {
    const auto label = add("国", {"", 20}, {120, 80});
    label->setAnchorPoint(anchor::kCentre);
    for (const char* text : {"国", "国国国国国", "国国"}) {
        label->setString(text);
        // This is the first frame after the change. Going from one glyph to five widens the text
        // from 20 to 100 points, so a label still placed by its old width would be 40 off centre.
        const Rect shown = gl.frame().bounds(ink);
        EXPECT_NEAR(shown.x + shown.width / 2, 120, 1) << text;
    }
}

TEST_F(LabelTest, DoesOnlyTheWorkThatIsNeeded) {
    const auto label = add("Lift", {"", 10}, {5000, 80});
    label->setDimensions({80, 0});
    // The pairs are shapings, then rasterisations. At x = 5000 the label is far from the 240
    // points of the window and needs neither.
    EXPECT_EQ(work(), std::pair(0, 0)) << "far away";

    label->setPosition({100, 80});
    label->setOpacity(kTransparent);
    EXPECT_EQ(work(), std::pair(0, 0)) << "transparent";

    label->setOpacity(kOpaque);
    label->setPosition({260, 80});
    // The left edge is 20 points beyond the window, near enough to be shaped but not to be
    // rasterised. The next step reuses that shaping.
    EXPECT_EQ(work(), std::pair(1, 0)) << "just outside";

    label->setPosition({100, 80});
    EXPECT_EQ(work(), std::pair(0, 1)) << "in view";

    // The first two calls repeat the present values, and the other three change only how the
    // finished text is drawn.
    label->setString("Lift");
    label->setDimensions({80, 0});
    label->setTextColor(color::kRed);
    label->setOpacity(100);
    label->setRotation(30);
    EXPECT_EQ(work(), std::pair(0, 0)) << "the same text";

    label->setString("Stairs");
    label->setFontSize(12);
    // Two changes before one frame cost one shaping, not two.
    EXPECT_EQ(work(), std::pair(1, 1)) << "another text";

    // The same 720 x 480 pixels now show 180 x 120 points, so the density goes from 3 to 4. The
    // layout is in points and stays valid, but the pixels do not.
    director().setWindowSize({180, 120});
    EXPECT_EQ(work(), std::pair(0, 1)) << "another density";
}

TEST_F(LabelTest, AnAbsurdDensityDoesNotMakeAHugeTexture) {
    const std::size_t others = Texture::usage().bytes;
    add("Lift", {}, {100, 80});
    // A hundred pixels a point: even 20 x 10 points would fill 2000 x 1000 pixels, two million
    // bytes at one byte each, against the half million allowed below.
    director().setSurfacePixels(director().getWindowSize() * 100);

    director().advance(0);
    director().compose();

    EXPECT_GT(Texture::usage().bytes, others);
    EXPECT_LT(Texture::usage().bytes, others + 500'000);
}

TEST_F(LabelTest, KeepsItsTextureOnlyWhileItIsBeingSeen) {
    const std::size_t others = Texture::usage().count;
    const auto texturesAfterAWhile = [&] {
        // Twelve frames a second apart, long enough for an unseen texture to be dropped.
        for (int second = 0; second < 12; ++second) gl.drawFrame(1);
        return Texture::usage().count - others;
    };
    const auto label = add("Lift", {}, {100, 80});
    EXPECT_EQ(texturesAfterAWhile(), 1U);
    // One rasterisation in all that time shows that the texture was kept, not dropped and made
    // again.
    EXPECT_EQ(textCounters().rasterisations, 1U);

    scene->setVisible(false);
    EXPECT_EQ(texturesAfterAWhile(), 0U);
    scene->setVisible(true);
    // The text has to be back in the first frame after it is shown again.
    EXPECT_GT(gl.frame().count(ink), 0);

    // The local pointer keeps the label alive, so its texture must go because it is unseen and not
    // because the label is destroyed.
    label->removeFromParent();
    EXPECT_EQ(texturesAfterAWhile(), 0U);
}

TEST_F(LabelTest, IsEmptyWithoutFonts) {
    const LogRecorder log;
    // Replaces the fonts loaded by the fixture with none.
    fonts().load({});
    const auto label = add("Lift", {}, {100, 80});
    EXPECT_EQ(gl.frame().count(ink), 0);
    EXPECT_EQ(label->getContentSize(), Size{});
    // Drawing and measuring both come upon the missing fonts, but only one error may be logged.
    EXPECT_EQ(log.errors().size(), 1U);
}

}  // namespace
}  // namespace stage
