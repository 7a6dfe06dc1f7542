/*
 * Drives the floor handling of a scene: zoom limits, floor buttons, transitions, backdrops, images
 * and the fixed lists of labels and icons. A test loads the sample or a small venue, changes the
 * floor by tap or changeMapByIndex, and then reads the node tree, the callback trace or a picture.
 * Changes of floor are animated, so phone.play has to run before the final state can be checked.
 */
#include "legacy/LegacyTest.h"
#include "support/FreshProcess.h"
#include "support/Venue.h"
#include "support/stage/TestImages.h"

namespace LUM::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Floors : public LegacyTest {
protected:
    // One character per floor button, '#' for a selected one: "..#." means that the third of four
    // is.
    std::string buttons() const {
        std::string looks;
        for (const auto& button : node().getFloorMenu().buttons()) looks += button->getSelectedIndex() ? '#' : '.';
        return looks;
    }
    std::size_t floorsDrawn() const { return floor().getParent()->getChildren().size(); }
    float scaleAfterAsking(float scale) {
        scene->setMapScale(scale);
        phone.frame();
        return scene->getMapScale();
    }
};

TEST_F(Floors, TheFirstFillsTheMiddleOfTheWindowWithinItsZoomLimits) {
    startOnSample(0.1F);
    EXPECT_FLOAT_EQ(scene->getMapScale(), 640.0F / 1536);
    EXPECT_THAT(onScreen({1024, 1536}), IsAt(kCentre));
    // At scale 1 a plan unit is half a point. The plan's upper edge is 1536 units above its
    // middle, so it lies 1536 / 2 * 640 / 1536 = 320 points over the centre, at y 640.
    EXPECT_THAT(onScreen({1024, 0}), IsAt(Vec2(180, 640)));
    EXPECT_GT(phone.picture("floor-whole").count(Screenshot::like(stage::color::kWhite, 20)), 50'000);

    EXPECT_FLOAT_EQ(scaleAfterAsking(99), 6400.0F / 1536);
    EXPECT_FLOAT_EQ(scaleAfterAsking(0), 640.0F / 1536);
    EXPECT_THAT(log.errors(), IsEmpty());
    EXPECT_FLOAT_EQ(scaleAfterAsking(NAN), 640.0F / 1536);
    EXPECT_EQ(takeTrace(), "");
}

TEST_F(Floors, AButtonChangesTheFloorThroughATransitionAndFreesTheMap) {
    startOnSample(0.6F);
    EXPECT_EQ(buttons(), "#...");
    EXPECT_THAT(Phone::centreOf(*node().getFloorMenu().buttons()[1]), IsAt(Vec2(317.5F, 87.5F)));

    phone.tap(*node().getFloorMenu().buttons()[2]);
    EXPECT_EQ(takeTrace(), "floor2 mode0");
    EXPECT_EQ(buttons(), "..#.");
    phone.play(0.2F);
    phone.picture("floor-going-up");
    // Midway both floors are in the tree and the current one's image is still invisible; 0.5
    // seconds after the tap only one floor is left.
    EXPECT_EQ(floorsDrawn(), 2);
    EXPECT_EQ(floor().image().getOpacity(), 0);
    phone.play(0.3F);
    EXPECT_EQ(floorsDrawn(), 1);
    EXPECT_EQ(floor().image().getOpacity(), 255);
    EXPECT_EQ(poi(301).getMapID(), 3);

    scene->setMapMode(Mode::NavigationHeadingUp);
    phone.tap(*node().getFloorMenu().buttons()[1]);
    // Navigation outlives the change of floor, so no "mode0" follows as it did above.
    EXPECT_EQ(takeTrace(), "mode3 floor1");
}

TEST_F(Floors, GoingDownTheFloorBeingLeftFliesOut) {
    scene->changeMapByIndex(3);
    startOnSample(0.9F);
    phone.play(0.5F);
    phone.picture("floor-station");
    const RefPtr<stage::Texture> left = floor().image().getTexture();

    scene->changeMapByIndex(0);
    phone.play(0.2F);
    phone.picture("floor-going-down");
    // The floor being left is drawn as a sprite inside the new one, enlarged as it goes, and is
    // known by its texture. At 0.2 seconds its scale is about 1.25.
    EXPECT_TRUE(anyOf(floor().getChildren(), [&](const RefPtr<stage::Node>& child) {
        const auto* sprite = dynamic_cast<stage::Sprite*>(child.get());
        return sprite && sprite->getTexture() == left && std::abs(sprite->getScale() - 1.25F) < 0.01F;
    }));
    EXPECT_EQ(takeTrace(), "floor0");

    // Three changes without a frame between them must not leave floors behind. A count of 1 below
    // means that only the local pointer still holds the first texture.
    for (const int index : {2, 1, 3}) scene->changeMapByIndex(index);
    phone.play(0.5F);
    EXPECT_EQ(floorsDrawn(), 1);
    EXPECT_EQ(left->referenceCount(), 1);
}

TEST_F(Floors, AnIndexThatShowsNothingNewOnlySetsTheButtons) {
    startOnSample();
    const legacy::FloorView* shown = &floor();
    // -1 and 4 lie outside the four floors, so no button is selected while the floor stays; 0 is
    // the floor already shown and selects its button again.
    for (const auto& [index, looks] : {std::pair{-1, "...."}, {4, "...."}, {0, "#..."}}) {
        scene->changeMapByIndex(index);
        EXPECT_EQ(buttons(), looks);
        EXPECT_EQ(&floor(), shown);
    }
    EXPECT_EQ(takeTrace(), "");

    scene->setContentInset(1, 30, 2, 3);
    EXPECT_THAT(node().getFloorMenu().getPosition(), IsAt(Vec2(295, 50)));
    scene->setFloorControlEnabled(false);
    phone.tap(*node().getFloorMenu().buttons()[1]);
    EXPECT_EQ(node().getFloorIndex(), 0);
}

TEST_F(Floors, TheBackgroundMatchesTheDimmedBackdropOfEach) {
    venueData().parseJson(Venue{}.floor("A-B").floor("C-D").json());
    start();
    // This puts the plan's corner at the window's centre, so the rectangle checked below can take
    // in both the plan's backdrop and the background beyond it.
    lookAt({0, 0});
    for (const auto& [index, colour] :
         {std::pair{1, MapControlNode::OtherBackgroundColor}, {0, MapControlNode::GroundBackgroundColor}}) {
        scene->changeMapByIndex(index);
        phone.play(0.5F);
        EXPECT_TRUE(phone.picture().isFilled({100, 250, 150, 150}, colour)) << index;
    }
    scene->changeMapByIndex(1);
    scene->setBackgroundColor(10.9F, 20, 30);
    phone.play(0.5F);
    // 10.9 is cut to 10, not rounded to 11.
    EXPECT_EQ(phone.picture().at({100, 100}), (stage::Color{10, 20, 30}));
}

TEST_F(Floors, WithoutAnImageTheBackdropShowsAtSaneLimits) {
    const std::string inner = stage::files().getWritablePath() + "inner/";
    // The image does exist one folder up, so it is the rule about the writable folder that keeps
    // it from loading.
    stage::writeFile(inner + "../secret.png", pngOf(plainImage(8, 8, stage::color::kRed)));
    stage::createFolders(inner);
    stage::files().setWritablePath(inner);
    venueData().parseJson(R"({"maps": [{"id": 1, "name": "../secret", "width": 2560, "height": 1000},
                                       {"id": 2, "name": "Late"}]})");
    start();
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("outside the writable folder")));
    EXPECT_EQ(floor().image().getTexture(), nullptr);
    EXPECT_EQ(scaleAfterAsking(0.01F), 0.5F);

    scene->changeMapByIndex(1);
    EXPECT_THAT(log.errors().back(), HasSubstr("Late.png"));
    EXPECT_EQ(scaleAfterAsking(99), 10);

    stage::writeFile(inner + "Late.png", pngOf(plainImage(8, 8, stage::color::kRed)));
    // A failed image is tried again when the floor is next shown, so leaving and returning is
    // enough.
    for (const int index : {0, 1}) scene->changeMapByIndex(index);
    EXPECT_NE(floor().image().getTexture(), nullptr);
}

TEST_F(Floors, FixedListsFollowTheFloorAndTheZoom) {
    // The first flag shows an entry at index 0 and the second at index 1, as the counts below bear
    // out; at index 3 the entries show whatever their flags.
    scene->setFixedLists(
        {{{1024, 1380, true, false, false, "label_101@2x.png"}, {0, 0, false, false, false, "pin.png"}},
         {{1024, 1450, true, true, false, "label_121@2x.png"}},
         {{916, 1712, true, false, false, "icon_small_escalator@2x.png"}}});
    startOnSample(1.2F);
    phone.play(0.5F);
    const auto counts = [this] {
        const auto& lists = floor().fixedLists();
        std::vector<std::size_t> shown;
        for (const auto* list : {&lists.placeLabels(), &lists.tenantLabels(), &lists.facilityIcons()}) {
            shown.push_back(list->isVisible() ? list->getChildren().size() : 0);
        }
        return shown;
    };
    EXPECT_THAT(counts(), ElementsAre(1, 0, 0));

    scaleAfterAsking(1.25F);
    EXPECT_THAT(counts(), ElementsAre(1, 1, 1));
    const stage::Node& icon = *floor().fixedLists().facilityIcons().getChildren()[0];
    EXPECT_EQ(icon.getOpacity(), 0);
    phone.play(0.5F);
    phone.picture("fixed-lists");
    EXPECT_EQ(icon.getOpacity(), 255);
    EXPECT_THAT(Phone::centreOf(icon), IsAt(onScreen({916, 1712})));
    // 1 / 1.25 = 0.8, so the label keeps its size on the screen.
    EXPECT_FLOAT_EQ(floor().fixedLists().tenantLabels().getChildren()[0]->getScale(), 0.8F);

    scene->changeMapByIndex(1);
    EXPECT_THAT(counts(), ElementsAre(0, 1, 0));
    scene->changeMapByIndex(3);
    EXPECT_THAT(counts(), ElementsAre(2, 1, 1));
}

TEST_F(Floors, TheViewFollowsTheVenueFromNoneToAnother) {
    // Only a fresh process has no venue yet.
    expectInFreshProcess([this] {
        start();
        EXPECT_EQ(node().getFloor(), nullptr);
        phone.drag({{100, 100}}, {{200, 200}});
        scene->locateMe();
        scene->resetProximity();
        EXPECT_TRUE(scene->searchBestPath(1001, 1002).empty());

        loadSample();
        scene->changeMapByIndex(3);
        scene->setPathResult(scene->searchBestPath(4004, 4105));
        EXPECT_EQ(takeTrace(), "floor0 floor3");

        venueData().parseJson(Venue{}.floor("A-B").json());
        fix({900, 900});
        phone.play(1.5F);
        EXPECT_EQ(takeTrace(), "floor0");
        EXPECT_EQ(floor().name(), "L1");
        EXPECT_EQ(buttons(), "");
        // The result still names vertex 4105 after its venue has been replaced, so what endVertex
        // points to must outlive the venue's data.
        EXPECT_EQ(scene->getPathResult().endVertex->id, 4105);
    });
}

}  // namespace
}  // namespace LUM::test
