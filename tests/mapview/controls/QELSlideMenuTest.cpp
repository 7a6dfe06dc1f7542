/*
 * Drives a slide menu of three titled segments with simulated touches and reads the result back as
 * a short string. The fixture builds the menu, the tests send touch phases or direct calls, and
 * `look()` lets the animations settle before it turns colours, scales and the indicator's place
 * into text. Callbacks add their segment's name to `calls`, which shows when they ran and for
 * which segment. The last test checks the grid layouts alone, on a menu that is not in the scene.
 */
#include "ControlsFixture.h"
#include "mapview/controls/QELSlideMenu.h"

namespace LUM::test {
namespace {

using namespace stage;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

RefPtr<Node> box(Size size, Color color = color::kWhite) {
    auto node = LayerColor::create(color, size);
    node->setIgnoreAnchorPointForPosition(false);
    return node;
}

/// Three segments that touch, in the middle of the window:  | a | b | c |
class SlideMenu : public ControlsFixture {
protected:
    static constexpr Size kSegment{80, 40};

    SlideMenu() {
        for (const char* name : {"a", "b", "c"}) {
            const auto background = box(kSegment);
            titles.push_back(Label::create(name, {"Helvetica", 20}));
            // The new title is already counted here, so sizes 1, 2 and 3 give x = -80, 0 and 80.
            // The float 2.0F keeps 1 - 2 from wrapping round as an unsigned number.
            background->setPosition({kSegment.width * (titles.size() - 2.0F), 0});
            titles.back()->setPosition(background->getPosition());
            menu->addMenu(titles.back(), background, record(name));
        }
        menu->setForegroundImage(indicator);
        menu->setTitleColor(color::kRed, color::kBlack);
    }

    Vec2 over(int index) const { return Phone::centreOf(*titles[index]); }

    /// Once all has settled: the titles, with * for the selected colour, + for grown and _ for the indicator.
    std::string look() {
        phone.play(0.4F);
        const auto growth = [](const Node& node) { return node.getScale() > 1.1F ? "+" : ""; };
        std::string text;
        for (const auto& title : titles) {
            text += title->getString() + (title->getTextColor() == color::kRed ? "*" : "") + growth(*title);
            // Positions must match exactly, so an indicator still on its way leaves no mark at
            // all.
            if (indicator->getPosition() == title->getPosition()) text += std::string("_") + growth(*indicator);
        }
        return text;
    }

    RefPtr<QELSlideMenu> menu = add<QELSlideMenu>();
    RefPtr<Node> indicator = box({70, 30}, color::kYellow);
    std::vector<RefPtr<Label>> titles;
};

TEST_F(SlideMenu, SelectionFollowsTheFingerAndIsCalledWhenItLifts) {
    phone.touch(TouchPhase::Began, {over(0)});
    EXPECT_EQ(look(), "a*+_+bc");
    phone.touch(TouchPhase::Moved, {over(2)});
    // Outside the segments the selection stays on the last one touched, and lifting the finger
    // there still calls it.
    phone.touch(TouchPhase::Moved, {{10, 10}});
    EXPECT_EQ(look(), "abc*+_+");
    phone.picture("slide-pressed");
    EXPECT_THAT(calls, IsEmpty());

    phone.touch(TouchPhase::Ended, {{10, 10}});
    EXPECT_EQ(look(), "abc*_");
    EXPECT_THAT(takeCalls(), ElementsAre("c"));
}

TEST_F(SlideMenu, ATapOnTwoSegmentsCallsOnlyTheOneThatIsSelected) {
    // Centred on b and 240 wide, this background now reaches from -120 to 120 and covers a's
    // segment too.
    menu->getItemForIndex(1).front()->setContentSize({240, 40});
    phone.tap(over(0));
    EXPECT_EQ(look(), "ab*_c");
    EXPECT_THAT(takeCalls(), ElementsAre("b"));

    const Touch onBoth{0, {}, {}, over(0)};
    Callback callback;
    const auto both = menu->getItemForTouch(onBoth, scene.getCamera(), callback);
    EXPECT_THAT(both, ElementsAre(menu->getItemForIndex(1)[0], titles[1], menu->getItemForIndex(0)[0], titles[0]));
    callback(menu);
    EXPECT_THAT(takeCalls(), ElementsAre("b"));

    menu->getItemForIndex(1).front()->setVisible(false);
    EXPECT_EQ(menu->getItemForTouch(onBoth, scene.getCamera(), callback), menu->getItemForIndex(0));
    callback(menu);
    EXPECT_THAT(takeCalls(), ElementsAre("a"));
}

TEST_F(SlideMenu, CallsNothingWhenSetDisabledCancelledOrRemoved) {
    // Only 0 is in range; -1 and 3 must leave the selection as it is.
    for (const int index : {0, -1, 3}) menu->setSelectedIndex(index);
    EXPECT_EQ(look(), "a*_bc");

    menu->setEnabled(false);
    phone.tap(over(1));
    EXPECT_EQ(look(), "a*_bc");
    menu->setEnabled(true);

    phone.touch(TouchPhase::Began, {over(1)});
    phone.touch(TouchPhase::Cancelled, {over(1)});
    menu->setSelectedIndex(1);
    // The indicator stays on b without the colour: after the cancelled touch, setting index 1
    // restores it only once another tap has passed, even one that misses.
    EXPECT_EQ(look(), "ab_c");
    phone.tap({10, 10});
    menu->setSelectedIndex(1);
    EXPECT_EQ(look(), "ab*_c");

    phone.touch(TouchPhase::Began, {over(2)});
    menu->removeFromParent(false);
    scene.addChild(menu);
    phone.touch(TouchPhase::Ended, {over(2)});
    EXPECT_EQ(look(), "abc_");
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(SlideMenu, GridsPlaceTheChildrenUnlessTheCountsDoNotFit) {
    const auto grid = QELSlideMenu::create();
    for (const Size size : {Size{41, 20.5F}, Size{20, 30}, Size{10, 10}}) grid->addChild(box(size));
    const auto places = [&] {
        std::vector<Vec2> positions;
        for (const auto& child : grid->getChildren()) positions.push_back(child->getPosition());
        return positions;
    };

    const auto named = box({10, 10});
    grid->addChild(named, 0, "named");
    EXPECT_EQ(grid->getChildByName("named"), named.get());
    named->removeFromParent();

    // The numbers fit a window 360 wide: 360 / 3 - 180 = -60. Rows of 30 and 10 with a gap of 5
    // make 45, halved to 22, and 22 - 20.5 / 2 = 11.75.
    grid->alignItemsInColumns(2, 1, 0);
    EXPECT_THAT(places(), ElementsAre(Vec2(-60, 11.75F), Vec2(60, 7), Vec2(0, -18)));
    grid->alignItemsInRows(2, 1);
    const auto inColumns = ElementsAre(Vec2(-10, -265), Vec2(-10, -295.5F), Vec2(21, -310));
    EXPECT_THAT(places(), inColumns);

    const LogRecorder log;
    // For three children these are too few, too many, a row of zero and a negative row; the last
    // two fail although their sums are 3.
    for (const auto& counts : {std::vector{2}, {2, 2}, {3, 0}, {4, -1}}) grid->alignItemsInColumnsWithArray(counts);
    EXPECT_THAT(places(), inColumns);
    EXPECT_THAT(log.errors(), SizeIs(4));
}

}  // namespace
}  // namespace LUM::test
