/*
 * Fills a floor menu with rows, taps and scrolls them, and checks the markers for the start and
 * end of a route. A click is recorded as the tag of its button, which is the row index from 0,
 * while floor ids count from 1. For the markers a test offers floors first and then calls mark,
 * which sets the engine's route and lets the menu read it.
 */
#include "ControlsFixture.h"
#include "mapview/controls/FloorMenu.h"

namespace LUM::test {
namespace {

using namespace stage;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Size kRow{62, 44};

class FloorList : public ControlsFixture {
protected:
    FloorList() {
        menu->setPosition({20, 70});
        menu->setButtonClickListener([this](Node* sender) { calls.push_back(std::to_string(sender->getTag())); });
        // Floor 4 is a static map.
        Venue venue;
        // The lifts join floors 1 to 4 in a chain, so a route from A to F passes through each of
        // them.
        venue.floor("A-B").floor("C").floor("D").floor("E-F").lift('B', 'C').lift('C', 'D').lift('D', 'E');
        venueData().parseJson(venue.with(R"("maps":[{"id":1},{"id":2},{"id":3},{"id":4,"static_map":true}])").json());
    }

    /// Their ids count from 1.
    void offerFloors(int count) {
        std::vector<Data::Map> floors;
        for (int id = 1; id <= count; ++id) floors.push_back({id, "L" + std::to_string(id)});
        menu->setupScrollMenu(floors);
    }

    Strings tapEveryFloor() {
        // Walks the menu's own list while tapping, so the listener must not rebuild the menu here.
        for (const auto& button : menu->getFloorButtons()) phone.tap(*button);
        return takeCalls();
    }

    void mark(char from, char to) {
        route(from, to);
        menu->setStartEndAnimation();
    }

    // The right edge of a row at half its height: row 0 gives (62, 22) and row 2 gives (62, 110).
    // The rise shifts the point up or down from there.
    static Vec2 besideRow(int row, float rise = 0) { return {kRow.width, kRow.height * (row + 0.5F) + rise}; }

    RefPtr<FloorMenu> menu = add<FloorMenu>();
};

TEST_F(FloorList, EveryFloorButTheSelectedOneTakesClicks) {
    offerFloors(3);
    // Row 0 is selected after a setup, so its tap is not reported.
    EXPECT_THAT(tapEveryFloor(), ElementsAre("1", "2"));
    menu->setSelectedIndex(1);
    EXPECT_THAT(tapEveryFloor(), ElementsAre("0", "2"));
    EXPECT_EQ(menu->getFloorButtons()[0]->getTitle().getTextColor(), color::kBlack);
    EXPECT_EQ(menu->getFloorButtons()[1]->getTitle().getTextColor(), color::kWhite);
    // With the middle of three rows selected, each of the three backgrounds appears once.
    for (const char* image : {"floor_background_bottom@2x.png", "floor_on@2x.png", "floor_background_top@2x.png"}) {
        EXPECT_EQ(countShown(*menu, image), 1) << image;
    }
    // One below and one past the valid indexes 0 to 2: nothing is selected, so all three rows take
    // clicks.
    for (const int none : {-1, 3}) {
        menu->setSelectedIndex(none);
        EXPECT_THAT(tapEveryFloor(), SizeIs(3));
    }
}

TEST_F(FloorList, ASecondSetupReplacesTheFirst) {
    offerFloors(3);
    mark('A', 'D');
    offerFloors(2);
    EXPECT_THAT(shownTexts(*menu), ElementsAre("L1", "L2"));
    EXPECT_THAT(tapEveryFloor(), ElementsAre("1"));
    EXPECT_FALSE(menu->getStartPoint() || menu->getEndPoint());

    offerFloors(0);
    EXPECT_THAT(shownTexts(*menu), IsEmpty());
    EXPECT_EQ(menu->getScrollView()->getContentSize(), Size{});
}

TEST_F(FloorList, SevenFloorsShowAndANewSelectionIsScrolledIntoView) {
    offerFloors(9);
    // Rows 7 and 8 lie outside the seven visible ones, and row 0 is selected.
    EXPECT_THAT(tapEveryFloor(), ElementsAre("1", "2", "3", "4", "5", "6"));
    menu->setSelectedIndex(7);
    EXPECT_THAT(tapEveryFloor(), ElementsAre("1", "2", "3", "4", "5", "6"));
    // Row 7 comes into view with the least scrolling: 8 rows less the 7 that fit is one row, 44.
    EXPECT_EQ(menu->getScrollView()->getOffset(), kRow.height);
    phone.picture("floors-nine");

    phone.drag({{50, 100}}, {{50, 300}});
    phone.play(1);
    menu->setSelectedIndex(7);
    // Nine rows less seven leave two, 88, as the furthest offset. Choosing the selected row again
    // must not scroll back from there.
    EXPECT_EQ(menu->getScrollView()->getOffset(), 2 * kRow.height);
}

TEST_F(FloorList, AClickMayRebuildOrDestroyTheMenu) {
    offerFloors(3);
    menu->setButtonClickListener([this](Node*) {
        offerFloors(2);
        // The exchange empties the member first, and its temporary result holds the menu until
        // removeFromParent has returned.
        std::exchange(menu, {})->removeFromParent();
    });
    phone.tap(*menu->getFloorButtons()[2]);
    EXPECT_FALSE(menu);
}

TEST_F(FloorList, StartMarkerPointsTowardsTheEndFloor) {
    offerFloors(3);
    const struct {
        char from, to;
        int startRow, endRow;
        std::string direction;
    } cases[] = {{'A', 'D', 0, 2, "up"}, {'D', 'C', 2, 1, "down"}, {'A', 'F', 0, 2, "up"}};
    // In the last case F is on the static floor 4, and the end marker is expected in row 2, the
    // floor of D, where the route leaves for it.
    for (const auto& [from, to, startRow, endRow, direction] : cases) {
        mark(from, to);
        ASSERT_TRUE(menu->getStartPoint() && menu->getEndPoint());
        EXPECT_EQ(menu->getStartPoint()->getPosition(), besideRow(startRow));
        EXPECT_EQ(menu->getEndPoint()->getPosition(), besideRow(endRow));
        EXPECT_EQ(countShown(*menu, "icon_route_end_small@2x.png"), 1);
        // Puts the checks at 0.2, 0.7, 1.2 and 1.7 s, well inside frames of 0.5 s and away from
        // the moments when they change.
        phone.play(0.2F);
        for (const char* frame : {"1", "2", "3", "1"}) {
            EXPECT_EQ(countShown(*menu, "icon_route_start_small_" + direction + "_" + frame + "@2x.png"), 1);
            phone.play(0.5F);
        }
        phone.picture("floors-" + direction);
    }
}

TEST_F(FloorList, MarksOnlyTheFloorsThatItOffers) {
    offerFloors(2);
    mark('A', 'B');
    // On a shared floor the markers move apart by 10 each way, to heights 32 and 12.
    EXPECT_EQ(menu->getStartPoint()->getPosition(), besideRow(0, 10));
    EXPECT_EQ(menu->getEndPoint()->getPosition(), besideRow(0, -10));
    phone.picture("floors-same");

    mark('E', 'F');
    // With both ends on the static floor its id is kept. That floor is not offered, so neither
    // marker appears.
    EXPECT_EQ(menu->getRouteEndFloorId(), 4);
    EXPECT_FALSE(menu->getStartPoint() || menu->getEndPoint());

    mark('A', 'D');
    // The end is on floor 3, which is not among the two offered, so the start marker stands alone.
    EXPECT_TRUE(menu->getStartPoint() && !menu->getEndPoint());

    coreEngine().clearSearchResult();
    venueData().parseJson("{}");
    menu->setStartEndAnimation();
    EXPECT_FALSE(menu->getStartPoint());
    // With no route left the markers go, but the floor ids of the last route, from A to D, remain.
    EXPECT_EQ(menu->getRouteStartFloorId(), 1);
    EXPECT_EQ(menu->getRouteEndFloorId(), 3);
}

}  // namespace
}  // namespace LUM::test
