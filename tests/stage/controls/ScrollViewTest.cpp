/*
 * Checks that a scroll view clips its buttons, tells a tap from a drag, coasts after a flick and
 * stops at its ends. The fixture fills a view 60 points high with 400 points of buttons; offset 0
 * shows the top, and a finger moving up raises the offset. Since motion depends on time, tests
 * alternate touches with `wait`, which advances the director frame by frame.
 */
#include "ControlsFixture.h"
#include "stage/controls/Button.h"
#include "stage/controls/ScrollView.h"

namespace stage {
namespace {

using LUM::test::Screenshot;

constexpr Rect kView{50, 50, 70, 60};

//   y = 110  +-----------+
//            | [ 19 ]    |
//            | [ 18 ]    |      and 17 more buttons below, down to 0
//            | [ 17 ]    |
//   y =  50  +-----------+
class ScrollViewTest : public LUM::test::ControlsFixture {
protected:
    ScrollViewTest() {
        view->setPosition({kView.x, kView.y});
        view->setContentSize(kView.size());
        view->setScrolledSize({70, 400});
        for (int i = 0; i < 20; ++i) {
            const auto button = Button::create(i % 2 == 0 ? "red" : "blue");
            button->setAnchorPoint(anchor::kBottomLeft);
            button->setPosition({0, 20 * i});
            // Takes the buttons out of the view's own place in the drawing order, so that clipping
            // has to hold across global Z.
            button->setGlobalZOrder(1000);
            button->getTitle().setString(std::to_string(i));
            button->setClickCallback(note(std::to_string(i)));
            view->getContent().addChild(button);
        }
        scene->addChild(view);
    }

    static void wait(int frames) {
        for (int i = 0; i < frames; ++i) director().advance(kFrameSeconds);
    }

    /// Ten points upwards in each frame. The finger stays down.
    static void dragUp(Vec2 from, int frames) {
        press(from);
        for (int i = 1; i <= frames; ++i) {
            move(from + Vec2(0, 10 * i));
            // A frame passes after each move, so the drag has a speed from which a flick can
            // coast.
            wait(1);
        }
    }

    RefPtr<ScrollView> view = ScrollView::create();
};

TEST_F(ScrollViewTest, ClipsButtonsOfAnyGlobalZFromSightAndTouch) {
    view->setOffset(10);
    const Screenshot shot = gl.frame();
    shot.save("scroll-view");
    EXPECT_EQ(shot.bounds(Screenshot::unlike(color::kBlack)), (Rect{50, 50, 40, 60}));

    // At offset 10 button 19 covers y = 100 to 120 and button 16 covers 40 to 60. The parts at 115
    // and 45 lie outside the view, so those taps go to the map.
    for (const float y : {115.0F, 105.0F, 55.0F, 45.0F}) tap({70, y});
    EXPECT_EQ(heard(), "map 19 16 map ");
}

TEST_F(ScrollViewTest, AShakyTapStillClicksWhateverTheViewsGlobalZ) {
    view->setGlobalZOrder(1100);
    press({70, 78});
    // Five points are too few to count as a drag.
    move({70, 83});
    lift({70, 83});
    EXPECT_EQ(heard(), "18 ");
    EXPECT_EQ(view->getOffset(), 0);
}

TEST_F(ScrollViewTest, ADragOnAButtonOrBesideItScrollsAndIsNoClick) {
    view->setScale(2);
    for (const float x : {70.0F, 170.0F}) {
        view->setOffset(0);
        dragUp({x, 60}, 4);
        // Holding still lets the speed die away, so lifting does not start a coast. The 40 window
        // points are 20 of the view's own at scale 2.
        wait(10);
        lift({x, 100});
        wait(10);
        EXPECT_NEAR(view->getOffset(), 20, 0.01);
        EXPECT_EQ(heard(), "");
    }
}

TEST_F(ScrollViewTest, AFlickCoastsToRest) {
    dragUp({70, 60}, 4);
    lift({70, 100});
    wait(60);
    const float rest = view->getOffset();
    EXPECT_GT(rest, 80);
    EXPECT_LT(rest, 160);
    wait(10);
    EXPECT_EQ(view->getOffset(), rest);
}

TEST_F(ScrollViewTest, ATapStopsACoastingListAndIsNoClick) {
    dragUp({70, 60}, 4);
    lift({70, 100});
    wait(2);
    const float caught = view->getOffset();
    tap({70, 80});
    wait(10);
    EXPECT_EQ(view->getOffset(), caught);
    EXPECT_EQ(heard(), "");
}

TEST_F(ScrollViewTest, StopsDeadAtBothEnds) {
    press({70, 100});
    move({70, 20});
    EXPECT_EQ(view->getOffset(), 0);
    lift({70, 20});

    // The end is at 400 - 60 = 340. The drag alone reaches 330, and the coast must stop exactly at
    // the end.
    view->setOffset(290);
    dragUp({70, 60}, 4);
    lift({70, 100});
    wait(5);
    EXPECT_EQ(view->getOffset(), 340);
    tap({70, 55});
    EXPECT_EQ(heard(), "0 ");

    // Content shorter than the view leaves nothing to scroll, so the offset falls back to 0.
    view->setScrolledSize({70, 40});
    EXPECT_EQ(view->getOffset(), 0);
}

TEST_F(ScrollViewTest, AHiddenViewTakesNoTouch) {
    view->setVisible(false);
    // Beside the buttons, which end at x = 90, so only the view itself could take this touch.
    tap({110, 80});
    EXPECT_EQ(heard(), "map ");
}

}  // namespace
}  // namespace stage
