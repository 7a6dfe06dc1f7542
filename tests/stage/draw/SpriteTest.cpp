/*
 * Checks how sprites show images: size, orientation, frames, visibility, seams between tiles,
 * filtering, animation and nine-slice scaling. Most tests write a small painted image into the
 * fixture's folder, place sprites that use it, and compare the frame with areas worked out from
 * the image's pixels. Images have two pixels a point, so 40 pixels show as 20 points.
 */
#include "DrawFixture.h"
#include "stage/draw/FrameAnimation.h"
#include "stage/draw/NineSliceSprite.h"
#include "stage/time/Actions.h"

namespace stage {
namespace {

using namespace color;
using LUM::test::paintImage;
using LUM::test::plainImage;
using Sprites = DrawFixture;

TEST_F(Sprites, AnImageShowsUprightAtItsSizeInPointsAndAFrameShowsAPartOfIt) {
    addImage("quarters.png", quarters());
    Sprite* sprite = add(*scene, Sprite::create("quarters.png"), {50, 50});
    const Screenshot whole = shoot();
    EXPECT_EQ(drawnBounds(whole), (Rect{40, 40, 20, 20}));
    EXPECT_TRUE(whole.isFilled({40, 50, 10, 10}, kRed));
    EXPECT_TRUE(whole.isFilled({50, 40, 10, 10}, kWhite));

    sprite->setContentSize({60, 30});
    // A size that was set by hand survives a new image, whereas the sprite frame below brings its
    // own size.
    sprite->setImage("quarters.png");
    EXPECT_EQ(drawnBounds(gl.frame()), (Rect{20, 35, 60, 30}));

    // The frame's rectangle is in points from the image's top left, so this is the upper part of
    // the green quarter.
    sprite->setSpriteFrame(SpriteFrame::of("quarters.png", {10, 0, 10, 6}));
    const Screenshot part = gl.frame();
    EXPECT_EQ(drawnBounds(part), (Rect{45, 47, 10, 6}));
    EXPECT_TRUE(part.isFilled({45, 47, 10, 6}, kGreen));
}

TEST_F(Sprites, AMissingImageGivesOneErrorAndEmptySprites) {
    textures().remove("nowhere.png");  // A name that failed stays failed, through `removeAll` too.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(add(*scene, Sprite::create("nowhere.png"), {50, 50})->getContentSize(), Size{});
        add(*scene, NineSliceSprite::create("nowhere.png"), {50, 50})->setContentSize({20, 20});
        // Emptying the cache must not make the second round try the file, and log the error,
        // again.
        textures().removeAll();
    }
    EXPECT_EQ(drawnBounds(gl.frame()), Rect{});
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("nowhere.png")));
}

TEST_F(Sprites, EachDrawTellsWhetherASpriteIsInViewEvenWhenItIsTransparent) {
    addImage("quarters.png", quarters());
    Sprite* image = add(*scene, Sprite::create("quarters.png"));
    Sprite* point = add(*scene, Sprite::create());
    // Nothing is drawn at opacity 0, but `isInView` still has to be updated.
    image->setOpacity(0);
    const struct {
        Vec2 position;
        float scale;
        bool imageInView;
        bool pointInView;
    } cases[] = {{{50, 50}, 1, true, true},    {{-9, 50}, 1, true, false},   {{-11, 50}, 1, false, false},
                 {{50, 111}, 1, false, false}, {{50, 111}, 2, true, false},  {{111, 50}, 1, false, false},
                 {{50, 50}, 99, true, true},   {{50, -11}, 1, false, false}, {{99, 1}, 1, true, true}};
    for (const auto& [position, scale, imageInView, pointInView] : cases) {
        for (Sprite* sprite : {image, point}) {
            sprite->setPosition(position);
            sprite->setScale(scale);
        }
        gl.drawFrame();
        EXPECT_EQ(image->isInView(), imageInView) << position.x << ", " << position.y;
        EXPECT_EQ(point->isInView(), pointInView) << position.x << ", " << position.y;
    }
}

TEST_F(Sprites, TilesShowNoSeamsAtAnyScaleRotationOrTilt) {
    scene->setClipPlanes(1, 10'000);
    addImage("tile.png", plainImage(256, 256, kWhite));
    Node* ground = add(*scene, Node::create(), {50, 50});
    Node* map = add(*ground, Node::create());
    constexpr int kTiles = 32;
    for (int i = 0; i < kTiles * kTiles; ++i) {
        add(*map, Sprite::create("tile.png"), Vec2(i % kTiles, i / kTiles) * 128.0F)->setAnchorPoint({0, 0});
    }
    map->setContentSize({kTiles * 128, kTiles * 128});
    // Puts the window's centre off the joints between tiles. At the smallest scale the nearest
    // side of the map is 0.2569 * 409.6 = 105 points away, beyond the window's corners at 71, so a
    // pixel that is not white means a seam.
    map->setAnchorPoint({0.7431F, 0.6913F});

    int gaps = 0;
    for (int step = 0; step < 100; ++step) {
        // Grows from 0.1 to about 4.9. Every fourth step is not rotated and every third is tilted,
        // so the cases mix.
        map->setScale(0.1F * std::pow(1.04F, step));
        map->setRotation(step % 4 == 0 ? 0 : step * 13.7F);
        ground->setRotationX(step % 3 == 0 ? -25 : 0);
        gaps += gl.frame().count(Screenshot::unlike(kWhite));
    }
    EXPECT_EQ(gaps, 0);
}

TEST_F(Sprites, TranslucentTilesDoNotOverlapEvenOnPixelCentres) {
    addImage("opaque.png", plainImage(40, 40, kWhite));
    addImage("translucent.png", plainImage(40, 40, kWhite.withAlpha(0.5F)));
    // The tiles meet at x = 30.25 points, which is 60.5 pixels: exactly a pixel's centre. Drawn
    // twice, that column would be about 191; drawn by neither, it would be black.
    for (const float x : {20.25F, 40.25F}) {
        add(*scene, Sprite::create("opaque.png"), {x, 10})->setOpacity(127);
        add(*scene, Sprite::create("translucent.png"), {x, 30});
    }
    EXPECT_TRUE(gl.frame().isFilled({11, 0, 38, 40}, {127, 127, 127}));
}

TEST_F(Sprites, FineDetailTurnsGreyWhenScaledDown) {
    addImage("checks.png", paintImage(150, 150, [](int x, int y) { return (x + y) % 2 ? kWhite : kBlack; }));
    add(*scene, Sprite::create("checks.png"), {50, 50})->setScale(0.3F);
    // The image shrinks to 45 pixels, so each one has to average more than three of the image's
    // pixels a side. Picking single ones would leave black and white.
    EXPECT_TRUE(shoot().isFilled({40, 40, 20, 20}, {128, 128, 128}, 8));
}

TEST_F(Sprites, AFrameAnimationShowsEachFrameInTurnAndRepeats) {
    addImage("quarters.png", quarters());
    const auto frame = [](float x, float y) { return SpriteFrame::of("quarters.png", {x, y, 10, 10}); };
    add(*scene, Sprite::create(), {50, 50})
        ->runAction(action::repeatForever(action::animate({frame(0, 0), frame(10, 0), frame(0, 10)}, 0.5F)));
    gl.drawFrame();
    // Moves the samples away from the moments of change. At about 0.6, 1.1, 1.6 and 2.1 seconds
    // the loop of 1.5 seconds shows its second, third, first and second frame.
    gl.drawFrame(0.1F);
    for (const Color color : {kGreen, kBlue, kRed, kGreen}) EXPECT_EQ(gl.frame(0.5F).at({50, 50}), color);
}

TEST_F(Sprites, ANineSliceKeepsItsCapsAndShrinksThemOnlyWhenTheyDoNotFit) {
    // Caps of 2 points left, 6 right, 3 above and 5 below, around a centre of one pixel.
    const auto colorOf = [](int column, int row) {
        // Nine different colours, none of them black, so that every slice can be found on its own.
        return Color{std::uint8_t(60 + 90 * column), std::uint8_t(90 * row)};
    };
    addImage("bubble.png",
             paintImage(17, 17, [&](int x, int y) { return colorOf((x > 3) + (x > 4), (y > 5) + (y > 6)); }));
    Node* bubble = add(*scene, NineSliceSprite::create("bubble.png", Rect{2, 3, 0.5F, 0.5F}), {50, 50});
    EXPECT_EQ(bubble->getContentSize(), (Size{8.5F, 8.5F}));

    bubble->setContentSize({80, 40});
    const Screenshot shot = shoot();
    // The bubble spans x = 10 to 90 and y = 70 down to 30; the inner values are the caps' sizes
    // counted from there, such as 90 - 6 = 84.
    const float xs[] = {10, 12, 84, 90};
    const float ys[] = {70, 67, 35, 30};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice{xs[column], ys[row + 1], xs[column + 1] - xs[column], ys[row] - ys[row + 1]};
            EXPECT_EQ(shot.bounds(Screenshot::like(colorOf(column, row))), slice);
        }
    }

    // The side caps need 2 + 6 = 8 points but get 4, so they are halved to 1 and 3 and the middle
    // column vanishes. The right cap then starts at x = 49 and covers the centre.
    bubble->setContentSize({4, 40});
    const Screenshot narrow = gl.frame();
    EXPECT_EQ(drawnBounds(narrow), (Rect{48, 30, 4, 40}));
    EXPECT_THAT(narrow.at({48.2F, 50}), IsAbout(colorOf(0, 1)));
    EXPECT_THAT(narrow.at({50, 50}), IsAbout(colorOf(2, 1)));
}

}  // namespace
}  // namespace stage
