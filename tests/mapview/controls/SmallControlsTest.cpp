/*
 * Checks small map controls and debug nodes one by one, mostly through what reaches the screen or
 * the log. The control fixtures tap a simulated phone, collect callbacks in `calls` and compare
 * pictures or the images shown. The location button gets most of the attention, because it also
 * moves, resizes and may outlive the menu that holds it.
 */
#include "ControlsFixture.h"
#include "mapview/controls/LocateMeButton.h"
#include "mapview/controls/QELLabel.h"
#include "mapview/controls/SegmentedControl.h"
#include "mapview/debug/DetectorNode.h"
#include "mapview/debug/OverlayNode.h"
#include "mapview/route/CurrentLocationNode.h"
#include "stage/controls/SpriteMenuItem.h"

namespace LUM::test {
namespace {

using namespace stage;
using testing::ElementsAre;

TEST(LabelFactory, UsesTheSystemFontWhateverFileIsNamed) {
    EXPECT_EQ(QELLabel::createWithTTF("Lift", QELLabel::kBoldFont, 14)->getFormat().fontName, "Helvetica");
}

TEST(YouAreHere, TheBeamTakesTheEnginesHeadingWhateverIsPassed) {
    ASSERT_TRUE(DataManager::getInstance()->parseJson(Venue{}.floor("A--B").with(R"("map_direction":80)").json()));
    coreEngine().onCompassUpdate(15);
    const auto marker = CurrentLocationNode::create();
    marker->setCompassDirection(10);
    // The getter returns the 10 passed in, while the beam turns by the floor's 80 plus the
    // compass's 15, which makes 95.
    EXPECT_EQ(marker->getCompassDirection(), 10);
    EXPECT_EQ(marker->getDotNode()->getChildren().back()->getRotation(), 95);
}

class LocateMe : public ControlsFixture {
protected:
    using State = LocateMeButton::State;

    LocateMe() {
        button->setMenuReference(menu);
        menu->setPosition({300, 100});
        scene.addChild(menu);
    }

    RefPtr<LocateMeButton> button = LocateMeButton::create();
    // Must be declared after `button`, which serves here as both images of the item.
    RefPtr<Menu> menu = Menu::create({SpriteMenuItem::create({button, button}, record("locate"))});
};

TEST_F(LocateMe, ShowsTheImageOfItsState) {
    const std::string images[] = {"btn_location_on.png", "btn_location_off.png", "btn_upv@2x.png"};
    coreEngine().setEnableCompassVersion(true);
    for (int state = 0; state < 3; ++state) {
        button->setState(State{state});
        // Fitting follows each state to show that it leaves the image alone.
        button->setState(State::Fitted);
        for (int image = 0; image < 3; ++image) EXPECT_EQ(countShown(*button, images[image]), image == state ? 1 : 0);
        phone.picture("locate-" + std::to_string(state));
    }
    coreEngine().setEnableCompassVersion(false);
    button->setState(State::Compass);
    EXPECT_TRUE(phone.picture().isFilled(Rect::of(Phone::kWindow), kBackdrop));
    button->setVisible(false);
    EXPECT_FALSE(button->isVisible());
}

TEST_F(LocateMe, HiddenIsNeitherTappedNorDrawn) {
    phone.tap(*button);
    button->setVisible(false);
    phone.tap(*button);
    EXPECT_THAT(takeCalls(), ElementsAre("locate"));
    // Even with the menu itself visible, a hidden button leaves only the backdrop.
    menu->setVisible(true);
    EXPECT_TRUE(phone.picture().isFilled(Rect::of(Phone::kWindow), kBackdrop));
}

TEST_F(LocateMe, ReturnsTheMenuToWhereItWasFittedAndMayOutliveIt) {
    button->setState(State::Fitted);
    EXPECT_EQ(menu->getContentSize(), button->getContentSize());
    menu->setPosition({10, 20});
    button->setState(State::On);
    // Leaving the fitted state brings back the x of 300 from before the fitting but keeps the y of
    // 20 set since.
    EXPECT_EQ(menu->getPosition(), Vec2(300, 20));

    // Empties the fixture's own handle first, so that the menu can be destroyed while the button
    // still has it as its reference. The two calls below must cope with that.
    std::exchange(menu, {})->removeFromParent();
    button->setState(State::Fitted);
    button->setVisible(false);
}

using Segments = ControlsFixture;

TEST_F(Segments, StackFromTheTopAndReportTheirIndex) {
    const auto control = add<SegmentedControl>();
    control->setPosition({180, 320});
    control->setTitles({"Old"});
    EXPECT_EQ(countShown(*control, "btn_floor_top_on@2x.png"), 1);
    const Size one = control->getContentSize();
    // No callback is set yet, so this tap must pass without one.
    phone.tap({180, 320});

    control->setCallback([&](Node* sender, int index) {
        EXPECT_EQ(sender, control.get());
        calls.push_back(std::to_string(index));
    });
    control->setTitles({"A", "B", "C"});
    // With three rows centred on y = 320, row 1 is the top one and reports 0. Row -2 lies below
    // the control and reports nothing.
    for (const float row : {1, 0, -1, -2}) phone.tap({180, 320 + row * one.height});
    EXPECT_THAT(takeCalls(), ElementsAre("0", "1", "2"));
    EXPECT_THAT(shownTexts(*control), ElementsAre("A", "B", "C"));
    EXPECT_EQ(countShown(*control, "btn_floor_bottom_on@2x.png"), 1);
    // The extra parentheses keep the macro from splitting the braces at their comma.
    EXPECT_EQ(control->getContentSize(), (Size{one.width, 3 * one.height}));
    phone.picture("segments");
}

using DebugNodes = ControlsFixture;

TEST_F(DebugNodes, ADetectorTellsWhetherItWasLastDrawnInView) {
    const auto detector = add<DetectorNode>();
    detector->setPosition({-500, -500});
    // The answer comes from the last drawing: still true before the first picture, although the
    // node is already out of view.
    EXPECT_TRUE(detector->isInsideBounds());
    phone.picture();
    EXPECT_FALSE(detector->isInsideBounds());
    detector->setPosition(Phone::kWindow.centre());
    phone.picture();
    EXPECT_TRUE(detector->isInsideBounds());
}

TEST_F(DebugNodes, AnOverlayLogsTheWindowsSize) {
    const LogRecorder log;
    EXPECT_TRUE(OverlayNode::create());
    EXPECT_THAT(log.otherLines(), ElementsAre("width : 360.000000", "height : 640.000000"));
}

}  // namespace
}  // namespace LUM::test
