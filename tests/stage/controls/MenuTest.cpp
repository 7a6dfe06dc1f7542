/*
 * Checks which menu item answers a finger, what a callback may do to the menu that runs it, and
 * which look an item shows. The fixture puts a two-item menu into the scene; a test then presses,
 * moves and lifts, and compares `heard()` or a pixel of the drawn frame. Callbacks add their word
 * to one shared record, where "map" stands for a touch that no control took. Reading the record
 * empties it, so an expectation covers just what happened since the last reading.
 */
#include "ControlsFixture.h"
#include "stage/controls/LabelMenuItem.h"
#include "stage/controls/Menu.h"
#include "stage/controls/SpriteMenuItem.h"
#include "stage/controls/ToggleMenuItem.h"
#include "stage/draw/Sprite.h"

namespace stage {
namespace {

// The items are 40 x 20 with a gap of 5, so they span x = 57.5 to 97.5 and 102.5 to 142.5.
constexpr Vec2 kA{78, 100};
constexpr Vec2 kB{122, 100};
constexpr Vec2 kCentre{100, 100};
constexpr Vec2 kNowhere{10, 10};

//   [ a ] [ b ]      around the window's centre
class MenuTest : public LUM::test::ControlsFixture {
protected:
    MenuTest() {
        menu->alignItemsHorizontally();
        scene->addChild(menu);
    }

    void showOnly(const RefPtr<MenuItem>& item) {
        menu->removeAllChildren();
        menu->addChild(item);
    }

    RefPtr<SpriteMenuItem> a = SpriteMenuItem::createWithImages({"red", "green", "blue"}, note("a"));
    RefPtr<SpriteMenuItem> b = SpriteMenuItem::createWithImages({"red"}, note("b"));
    // Must stay below `a` and `b`: members are built in order, and the menu is created from both.
    RefPtr<Menu> menu = Menu::create({a, b});
};

TEST_F(MenuTest, AlignsItsItemsByTheirScaledSizes) {
    EXPECT_EQ(a->convertToWorldSpace({0, 0}), Vec2(57.5, 90));
    EXPECT_EQ(b->convertToWorldSpace({0, 0}), Vec2(102.5, 90));

    a->setScaleXY({1, 3});
    menu->alignItemsVertically(0);
    // Heights of 60 and 20 make a column from 40 down to -40: the middles lie at 40 - 30 = 10 and
    // -20 - 10 = -30.
    EXPECT_EQ(a->getPosition(), Vec2(0, 10));
    EXPECT_EQ(b->getPosition(), Vec2(0, -30));
}

TEST_F(MenuTest, ActivatesTheItemThatTheFingerIsLiftedFrom) {
    // A press on an item claims the touch, so sliding off to nowhere is silent; a press that
    // starts on nothing stays the map's, even when it ends on an item.
    const struct {
        Vec2 from, to;
        const char* heard;
    } cases[] = {{kA, kA, "a "}, {kA, kB, "b "}, {kA, kNowhere, ""}, {kNowhere, kA, "map "}};
    for (const auto& [from, to, expected] : cases) {
        press(from);
        move(to);
        lift(to);
        EXPECT_EQ(heard(), expected);
    }
}

TEST_F(MenuTest, FollowsOneFingerAndRecoversFromACancelledOne) {
    press(kA);
    // A second finger is not the menu's while the first is down, so the map gets it.
    tap(kB, 1);
    touch(TouchPhase::Cancelled, kA);
    EXPECT_FALSE(a->isSelected());
    tap(kB);
    EXPECT_EQ(heard(), "map b ");
}

TEST_F(MenuTest, WhatIsHiddenOrDisabledTakesNoTouchAndDropsOneUnderWay) {
    const std::function<void(bool)> switches[] = {
        [&](bool on) { menu->setEnabled(on); },  [&](bool on) { menu->setVisible(on); },
        [&](bool on) { scene->setVisible(on); }, [&](bool on) { a->setEnabled(on); },
        [&](bool on) { a->setVisible(on); },
    };
    for (const auto& turn : switches) {
        press(kA);
        turn(false);
        // The press was dropped when the switch went off, so this lift is silent; the tap after it
        // goes to the map.
        lift(kA);
        tap(kA);
        turn(true);
        tap(kA);
        EXPECT_EQ(heard(), "map a ");
    }
}

TEST_F(MenuTest, OfOverlappingItemsTheFrontOneIsPressed) {
    b->setPosition(a->getPosition());
    tap(kA);
    a->setGlobalZOrder(1);
    tap(kA);
    EXPECT_EQ(heard(), "b a ");
}

TEST_F(MenuTest, ACallbackMayReplaceItselfAndDestroyTheMenu) {
    a->setCallback([this, after = note("done")](Node* sender) {
        EXPECT_EQ(sender, a.get());
        // Replaces the function that is running. `after` and `sender` are still used below, so the
        // caller must keep both the function and the item alive until it returns.
        a->setCallback({});
        menu->removeFromParent();
        menu = nullptr;
        a = nullptr;
        after(sender);
    });
    tap(kA);
    tap(kB);
    EXPECT_EQ(heard(), "done map ");
}

TEST_F(MenuTest, AnItemShowsTheLookOfItsStateOrElseItsNormalOne) {
    EXPECT_EQ(gl.frame().at(kA), color::kRed);
    press(kA);
    EXPECT_EQ(gl.frame().at(kA), color::kGreen);
    move(kB);
    EXPECT_EQ(gl.frame().at(kA), color::kRed);
    // `b` is pressed now but has one image only, so its normal look stands in.
    EXPECT_EQ(gl.frame().at(kB), color::kRed);
    a->setEnabled(false);
    EXPECT_EQ(gl.frame().at(kA), color::kBlue);

    a->setImages({"blue", "blue", "green"});
    EXPECT_EQ(gl.frame().at(kA), color::kGreen);
    EXPECT_EQ(a->getChildren().size(), 3U);
}

TEST_F(MenuTest, OneNodeMayServeAsTwoLooksAndItsOwnerMayHideIt) {
    const auto look = Sprite::create("green");
    a->setLooks({look, look});
    press(kA);
    EXPECT_EQ(gl.frame().at(kA), color::kGreen);
    // A change of state must not make visible again what the owner has hidden.
    look->setVisible(false);
    lift(kA);
    EXPECT_EQ(gl.frame().at(kA), color::kBlack);
}

TEST_F(MenuTest, LooksFollowTheItemsGlobalZAndTheMenusOpacity) {
    a->setGlobalZOrder(1000);
    EXPECT_EQ(a->getLooks().disabled->getGlobalZOrder(), 1000);
    a->setImages({"green"});
    EXPECT_EQ(a->getLooks().normal->getGlobalZOrder(), 1000);

    menu->setOpacity(kTransparent);
    EXPECT_EQ(gl.frame().at(kA), color::kBlack);
}

TEST_F(MenuTest, ALabelItemFollowsTheSizeOfItsText) {
    const auto label = Label::create("国", {"", 20});
    showOnly(LabelMenuItem::create(label, note("label")));
    tap({125, 100});
    // The text grows from 20 to 60 points around x = 100, so it now reaches from 70 to 130 and
    // both taps hit.
    label->setString("国国国");
    tap({125, 100});
    tap({75, 100});
    EXPECT_EQ(heard(), "map label label ");
    EXPECT_EQ(label->convertToWorldSpace({30, 12}), kCentre);
}

TEST_F(MenuTest, AToggleMovesOnBeforeItsOwnCallbackAlone) {
    a->setImages({"green"});
    const auto toggle = ToggleMenuItem::create({a, b});
    toggle->setCallback([&](Node* sender) { note(std::to_string(toggle->getSelectedIndex()))(sender); });
    showOnly(toggle);
    EXPECT_EQ(gl.frame().at(kCentre), color::kGreen);
    tap(kCentre);
    EXPECT_EQ(gl.frame().at(kCentre), color::kRed);
    tap(kCentre);
    EXPECT_EQ(heard(), "1 0 ");

    toggle->setSelectedIndex(1);
    // There are two items, so index 2 is out of range and the selection stays at 1. Setting an
    // index from code runs no callback.
    toggle->setSelectedIndex(2);
    EXPECT_EQ(gl.frame().at(kCentre), color::kRed);
    EXPECT_EQ(heard(), "");
}

}  // namespace
}  // namespace stage
