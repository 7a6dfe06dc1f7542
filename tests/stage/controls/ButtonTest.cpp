/*
 * Drives a button with simulated touches and checks both what it reports and what it draws. One
 * button of 40 x 20 sits in the middle of the window, and its callbacks write to the same log as
 * the listener behind it. A single string thus shows the order of events and which touches were
 * let through. Reading the log empties it.
 */
#include "ControlsFixture.h"
#include "stage/controls/Button.h"
#include "stage/draw/TextureCache.h"

namespace stage {
namespace {

using LUM::test::Screenshot;

constexpr Vec2 kInside{100, 100};
constexpr Vec2 kOutside{10, 10};

class ButtonTest : public LUM::test::ControlsFixture {
protected:
    ButtonTest() {
        button->setPosition(kInside);
        button->setClickCallback(note("click"));
        button->setTouchCallback([this](Node* sender, TouchPhase phase) {
            // The order must match that of TouchPhase, whose value is the index.
            const char* names[] = {"began", "moved", "ended", "cancelled"};
            note(names[static_cast<int>(phase)])(sender);
        });
        scene->addChild(button);
    }

    Rect areaOf(Color color) { return gl.frame().bounds(Screenshot::like(color)); }

    // Created after the base fixture's constructor has written the three images to disk.
    RefPtr<Button> button = Button::create("red", "green", "blue");
};

TEST_F(ButtonTest, ClicksOnlyWhenTheFingerIsLiftedInside) {
    press(kInside);
    move(kOutside);
    EXPECT_FALSE(button->isPressed());
    move(kInside);
    lift(kInside);
    EXPECT_EQ(heard(), "began moved moved ended click ");

    press(kInside);
    // A second finger on a button already pressed is not taken and reaches the map.
    tap(kInside, 1);
    lift(kOutside);
    EXPECT_EQ(heard(), "began map cancelled ");
}

TEST_F(ButtonTest, TakesNoTouchWhileHiddenOrDisabled) {
    press(kInside);
    button->setEnabled(false);
    // Disabling the button cancels the press, so lifting inside is no click.
    lift(kInside);
    tap(kInside);
    button->setEnabled(true);
    button->setVisible(false);
    tap(kInside);
    EXPECT_EQ(heard(), "began cancelled map map ");
}

TEST_F(ButtonTest, ShowsTheImageOfItsState) {
    const Rect area{80, 90, 40, 20};
    EXPECT_EQ(areaOf(color::kRed), area);
    press(kInside);
    // Pressing zooms by 1.1 about the centre: 40 x 20 becomes 44 x 22, and the corner moves from
    // (80, 90) to (78, 89).
    EXPECT_EQ(areaOf(color::kGreen), (Rect{78, 89, 44, 22}));
    lift(kInside);

    button->setZoomOnPress(false);
    button->setPressedImage("");
    press(kInside);
    EXPECT_EQ(areaOf(color::kRed), area);
    button->setEnabled(false);
    EXPECT_EQ(areaOf(color::kBlue), area);
}

TEST_F(ButtonTest, NamingTheSameImageAgainLoadsNothing) {
    textures().removeAll();
    button->setNormalImage("red");
    // A fresh load would have put the image back into the emptied cache.
    EXPECT_FALSE(textures().find("red"));
    button->setNormalImage("blue");
    EXPECT_EQ(gl.frame().at(kInside), color::kBlue);
}

TEST_F(ButtonTest, ImageAndTitleFollowItsGlobalZAndOpacity) {
    const auto cover = Sprite::create("blue");
    cover->setPosition(kInside);
    cover->setGlobalZOrder(5);
    scene->addChild(cover);
    button->setGlobalZOrder(10);
    button->getTitle().setString("国");
    button->getTitle().setTextColor(color::kYellow);

    const Screenshot shot = gl.frame();
    // Two points in from the left edge, clear of the title in the middle.
    EXPECT_EQ(shot.at({82, 100}), color::kRed);
    const Rect title = shot.bounds(Screenshot::like(color::kYellow, 128));
    EXPECT_NEAR(title.x + title.width / 2, 100, 1);
    EXPECT_NEAR(title.y + title.height / 2, 100, 1.5);

    button->setOpacity(kTransparent);
    EXPECT_TRUE(gl.frame().isFilled({80, 90, 40, 20}, color::kBlue));
}

TEST_F(ButtonTest, ACallbackMayDestroyTheButton) {
    button->setTouchCallback([this](Node*, TouchPhase phase) {
        if (phase != TouchPhase::Ended) return;
        // Gives up the scene's reference and then the fixture's, so the button loses both while
        // its own callback runs.
        button->removeFromParent();
        button = nullptr;
    });
    tap(kInside);
    tap(kInside);
    // The click is still delivered, and the second tap finds no button in its way.
    EXPECT_EQ(heard(), "click map ");
}

}  // namespace
}  // namespace stage
