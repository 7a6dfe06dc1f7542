/*
 * Tests the layer of points of interest: how points are built, shown, tapped, selected and
 * replaced by banners, and how the dropped pin behaves. The fixture turns the engine's callbacks
 * into a comma-separated event string, so one comparison checks both which callbacks ran and in
 * what order. Most tests build a layer from altered copies of one sample shop, bring a position to
 * the window's centre and then tap or press there. The last ones check static drawing helpers of
 * the layer.
 */
#include <functional>

#include "mapview/places/POILayer.h"
#include "mapview/places/PlacesTest.h"
#include "mapview/tiles/URLSprite.h"
#include "stage/text/TextCounters.h"
#include "support/LogRecorder.h"

namespace LUM::test {
namespace {

using stage::Node;
using stage::TouchPhase;
using stage::Vec2;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kToilets = 105;
constexpr int kGoldenHen = 121;
constexpr Vec2 kHere{1000, 1500};
// In window points, unlike `kHere`, which is in floor-plan units.
constexpr Vec2 kEmptySpot{20, 20};

class POILayerTest : public PlacesTest {
protected:
    POILayerTest() {
        coreEngine().selectPOICallback = [this](const Data::POI& poi) { note("select " + std::to_string(poi.id)); };
        coreEngine().selectPOIPinCallback = [this](const Data::POI& poi) { note("banner " + std::to_string(poi.id)); };
        coreEngine().deselectPOICallback = [this] { note("deselect"); };
        coreEngine().selectedMapLocationCallback = [this](const SPLocation&) { note("place"); };
    }

    /// A shop of the sample under another id, `offset` floor-plan units from `kHere`.
    static Data::POI shop(int id, Vec2 offset = {0, 0}) {
        Data::POI poi = *venueData().findPoi(kGoldenHen);
        poi.id = id;
        poi.x = kHere.x + offset.x;
        poi.y = kHere.y + offset.y;
        return poi;
    }
    // Type 2 is the default because it is the one that can give a banner.
    static Data::Promotion promotion(int poiId, int type = 2) {
        Data::Promotion made = venueData().promotions().front();
        made.referenceId = poiId;
        made.promotionType = type;
        return made;
    }
    static Vec2 positionOf(int poiId) { return {venueData().findPoi(poiId)->x, venueData().findPoi(poiId)->y}; }

    // The id must be on the layer, and the reference ends with the next rebuild.
    PointOfInterest& point(int id) {
        return **findFirst(layer->pointsOfInterest(), [id](const PointOfInterest* p) { return p->poiId() == id; });
    }
    const std::string& nameOf(int id) {
        return dynamic_cast<stage::Label&>(*point(id).regionNode()->getChildren().back()).getString();
    }
    std::vector<int> marked() {
        std::vector<int> ids;
        for (const PointOfInterest* p : layer->pointsOfInterest()) {
            // Selecting a point is what makes its image node visible, so these are the selected
            // points in layer order.
            if (p->imageNode()->isVisible()) ids.push_back(p->poiId());
        }
        return ids;
    }
    void tapAndSettle(Vec2 windowPoint) {
        phone.tap(windowPoint);
        phone.play(kSettleSeconds);
    }
    void tapPoint(int id) { tapAndSettle(Phone::centreOf(*point(id).marker())); }

    void note(const std::string& event) { events_ += (events_.empty() ? "" : ", ") + event; }
    // Also empties the record, so the next check sees only what happened since.
    std::string takeEvents() { return std::exchange(events_, {}); }

private:
    std::string events_;
};

// Counts the node itself and everything below it, so a result of 0 means that nothing in the tree
// is animated.
int actionsUnder(const Node& node) {
    int count = node.hasActions() ? 1 : 0;
    for (const RefPtr<Node>& child : node.getChildren()) count += actionsUnder(*child);
    return count;
}

TEST_F(POILayerTest, BuildsItsOwnFloorWithoutShapingText) {
    Data::POI upstairs = shop(2);
    upstairs.mapId = 2;
    Data::POI here = shop(1);
    here.nodeIds = {7, 8};
    const std::size_t shapings = stage::textCounters().shapings;
    build({upstairs, here});

    EXPECT_EQ(stage::textCounters().shapings, shapings);
    ASSERT_EQ(layer->pointsOfInterest().size(), 1U);
    // One node point is two floor-plan units and y is turned over: 1000 / 2 = 500 and 1536 - 1500
    // / 2 = 786.
    EXPECT_EQ(point(1).regionNode()->getParent()->getPosition(), Vec2(500, 786));
    EXPECT_EQ(layer->convertPointToMapCoordinate({500, 786}), kHere);
    // Of the two node ids only the first is kept.
    EXPECT_THAT(point(1).nodeIds(), ElementsAre(7));
    EXPECT_EQ(dynamic_cast<URLSprite&>(*point(1).imageNode()).getTextureKey(), "poi/marker_1.png");
}

TEST_F(POILayerTest, TheIconComesFromTheSubCategoryOrElseTheCategory) {
    Data::POI linked = shop(2);
    linked.poiSubCatLink = "http://host/sub.png";
    linked.type = 4;
    linked.poiSubCatId = 9;
    Data::POI unknown = shop(3);
    unknown.poiCategoryId = -5;
    build({shop(1), linked, unknown});

    const auto icon = [this](int id) { return dynamic_cast<URLSprite*>(point(id).marker()); };
    EXPECT_EQ(icon(1)->getTextureKey(), formatString("poi_cat/map_image_%d.png", shop(1).poiCategoryId));
    EXPECT_EQ(icon(1)->getScale(), 0.7F);
    // The key is made of the type and the sub-category id, 4 and 9, and not of the link's own file
    // name.
    EXPECT_EQ(icon(2)->getTextureKey(), "poi_sub_cat/4_9.png");
    EXPECT_EQ(icon(2)->getScale(), 1);
    EXPECT_EQ(icon(3)->getURL(), "");
}

TEST_F(POILayerTest, PointsStayUprightAndFadeWithTheirZoomRangeUnlessSelected) {
    build();
    // Just below the 0.7 from which the toilets show, while the shop is visible at this zoom
    // already.
    lookAt(positionOf(kToilets), {0.69F, 40});
    EXPECT_FALSE(point(kToilets).regionNode()->isShown());
    EXPECT_TRUE(shows(point(kGoldenHen).regionNode()));
    EXPECT_TRUE(isUprightAtOwnSize(point(kGoldenHen).regionNode()));
    phone.picture("places-points");

    // Selection overrides the zoom range, so the marker shows although the view has not moved.
    layer->forceSelectPOI(kToilets);
    phone.play(kSettleSeconds);
    EXPECT_TRUE(shows(point(kToilets).imageNode()));
    EXPECT_NEAR(xAxisOf(point(kToilets).imageNode()).y, 0, 0.001);

    layer->deselectAllPOI();
    phone.play(kSettleSeconds);
    EXPECT_FALSE(point(kToilets).regionNode()->isShown());
    lookAt(positionOf(kToilets), {0.7F});
    EXPECT_TRUE(shows(point(kToilets).regionNode()));
}

TEST_F(POILayerTest, WhatIsNotSeenIsNotDownloaded) {
    build({shop(1)}, {promotion(1)});
    lookAt(kHere, {0.3F});
    EXPECT_THAT(phone.server()->requests(), IsEmpty());
    lookAt(kHere);
    // The point has an icon, a selection image and a promotion, yet only one picture is fetched
    // while nothing is selected or pushed.
    EXPECT_EQ(phone.server()->requests().size(), 1U);
}

TEST_F(POILayerTest, ATapSelectsAndATapElsewhereDeselectsWithoutTouchingTheOthers) {
    build();
    lookAt(positionOf(kGoldenHen), {0.44F});
    tapPoint(kGoldenHen);
    // A tap always clears the old selection first, so "deselect" comes even when nothing was
    // selected.
    EXPECT_EQ(takeEvents(), "deselect, select 121");
    EXPECT_THAT(marked(), ElementsAre(kGoldenHen));
    const Vec2 position = positionOf(kGoldenHen);
    EXPECT_THAT(view->takeCalls(), Contains(formatString("pin %g %g", position.x, position.y)));

    // Puts a pin down so that the next tap has one to remove.
    layer->setPinLocation(position);
    layer->addPin();
    phone.picture("places-selection");

    phone.tap(kEmptySpot);
    EXPECT_EQ(takeEvents(), "deselect, deselect");
    // Checked before the fades settle: only the point that loses its selection may be animated.
    EXPECT_EQ(actionsUnder(*layer), 1);
    EXPECT_EQ(layer->droppedPin(), nullptr);
    phone.play(kSettleSeconds);
    EXPECT_THAT(marked(), IsEmpty());
}

TEST_F(POILayerTest, OverlappingPointsAreBothSelectedInOrder) {
    // Shop 2 is 4 units away, only 2 points on the window, so one finger hits both icons. Shop 3
    // is 100 points away and out of reach.
    build({shop(1), shop(2, {4, 0}), shop(3, {200, 0})});
    lookAt(kHere);
    layer->forceSelectPOI(3);
    tapPoint(1);
    // Shop 3 was selected by code, which sends no event of its own.
    EXPECT_EQ(takeEvents(), "deselect, select 1, select 2");
    EXPECT_THAT(marked(), ElementsAre(1, 2));
}

TEST_F(POILayerTest, SomeTapsOnAPointSelectNothing) {
    const struct {
        const char* why;
        int type;
        float scale;
        bool overview;
        EngineMapMode mode;
        const char* events;
    } cases[] = {
        {"type 3", 3, 1, false, EngineMapMode::Browse, "deselect, deselect"},
        {"faded out", 0, 0.3F, false, EngineMapMode::Browse, "deselect, deselect"},
        {"overview", 0, 1, true, EngineMapMode::Browse, "deselect, deselect"},
        {"navigating", 0, 1, false, EngineMapMode::Navigation, ""},
    };
    for (const auto& [why, type, scale, overview, mode, events] : cases) {
        Data::POI poi = shop(1);
        poi.type = type;
        build({poi});
        // First seen at the default zoom so that the icon loads and gets a size. Without it the
        // tap would miss for that reason and the case would prove nothing.
        lookAt(kHere);
        ASSERT_GT(point(1).marker()->getContentSize().width, 0);
        lookAt(kHere, {scale});
        coreEngine().setEnableOverViewMode(overview);
        coreEngine().setMapMode(mode);

        tapPoint(1);
        EXPECT_EQ(takeEvents(), events) << why;
        EXPECT_THAT(marked(), IsEmpty()) << why;
    }
}

TEST_F(POILayerTest, OnlyTheFirstPromotionCanGiveABanner) {
    // Shop 1 has type 2 first and gives a banner. Shop 2 has type 1 first, so its later type 2
    // does not count; shop 3 has no promotion and point 4 does not exist.
    build({shop(1), shop(2), shop(3)}, {promotion(1), promotion(1, 1), promotion(2, 1), promotion(2)});
    EXPECT_TRUE(layer->showPOIPush(1));
    for (const int id : {2, 3, 4}) EXPECT_FALSE(layer->showPOIPush(id)) << id;
}

TEST_F(POILayerTest, ABannerReplacesTheMarkerKeepsItsSizeAndOutlastsTaps) {
    build();
    lookAt(positionOf(kGoldenHen), {0.8F, 30});
    const Node* banner = point(kGoldenHen).proximityPinNode();
    layer->forceSelectPOI(kGoldenHen);
    layer->showPOIPush(kGoldenHen);
    tapAndSettle(kEmptySpot);
    EXPECT_THAT(marked(), IsEmpty());
    EXPECT_TRUE(shows(banner));
    EXPECT_TRUE(isUprightAtOwnSize(banner));
    phone.picture("places-banner");

    layer->showPOIPush(kGoldenHen);  // The engine asks again with every position.
    // A banner that is already up must not start its animation again.
    EXPECT_EQ(actionsUnder(*layer), 0);

    layer->hidePOIPush(kGoldenHen);
    phone.play(kSettleSeconds);
    // Drops the events of the earlier tap, so that the last check covers only the tap where the
    // banner was.
    takeEvents();
    phone.tap(*banner);
    EXPECT_FALSE(banner->isVisible());
    EXPECT_EQ(takeEvents(), "deselect, deselect");
}

TEST_F(POILayerTest, ATapOnABannerReachesNothingUnderItAndLeavesNoMarkBehind) {
    // Plan y grows downwards, so -76 puts shop 1 38 points above shop 2, under that shop's banner.
    // Shop 3 is only there to hold a selection that the tap must clear.
    build({shop(1, {0, -76}), shop(2), shop(3, {0, 300})}, {promotion(2)});
    layer->forceSelectPOI(3);
    layer->showPOIPush(2);
    layer->addPin();
    lookAt(kHere);

    tapPoint(1);
    EXPECT_EQ(takeEvents(), "deselect, banner 2");
    EXPECT_THAT(marked(), IsEmpty());
    EXPECT_EQ(layer->droppedPin(), nullptr);
}

TEST_F(POILayerTest, ALongPressReplacesTheSelectionByThePlaceUnderTheFinger) {
    build({shop(1, {200, 0})});
    layer->forceSelectPOI(1);
    lookAt(kHere, {0.5F, 90, -30});

    phone.press(Phone::kWindow.centre(), 0.9F);
    // After 0.9 seconds it still counts as a tap, here on an empty place.
    EXPECT_EQ(takeEvents(), "deselect, deselect");
    layer->forceSelectPOI(1);
    phone.press(Phone::kWindow.centre(), 3);
    // Holding for 3 seconds reports the place just once.
    EXPECT_EQ(takeEvents(), "deselect, place");
    // The window's centre must lead back to `kHere` although the floor is scaled, turned and
    // tilted.
    EXPECT_THAT(host.takeEvents(), ElementsAre(testing::HasSubstr("Share_x=1000, Share_y=1500")));
    EXPECT_THAT(marked(), IsEmpty());

    coreEngine().setEnableOverViewMode(true);
    phone.press(Phone::kWindow.centre(), 2);
    EXPECT_EQ(takeEvents(), "");
}

TEST_F(POILayerTest, AFingerThatStraysAndReturnsIsNeitherTapNorLongPress) {
    build({shop(1)});
    lookAt(kHere);
    const Vec2 start = Phone::centreOf(*point(1).marker());
    // The farthest point of the way decides, not the end: 10 points away is still a tap, 11 is
    // not, even though the finger lifts where it began.
    for (const auto& [stray, events] : {std::pair{10, "deselect, select 1"}, std::pair{11, ""}}) {
        phone.touch(TouchPhase::Began, {start});
        phone.touch(TouchPhase::Moved, {start + Vec2(stray, 0)});
        phone.touch(TouchPhase::Moved, {start});
        phone.touch(TouchPhase::Ended, {start});
        // Waits longer than a long press takes, to show that none fires after the finger has
        // lifted.
        phone.play(2);
        EXPECT_EQ(takeEvents(), events);
    }
}

TEST_F(POILayerTest, ThereIsOneDroppedPinAndItShowsAtOnce) {
    build({});
    layer->addPin();
    layer->setPinLocation(kHere);
    layer->addPin();
    ASSERT_EQ(layer->getChildren().size(), 1U);
    // No frame has been played since the pin was added, so it must have a size from the start.
    EXPECT_GT(layer->droppedPin()->getScale(), 0);

    lookAt(kHere, {0.5F, 120});
    EXPECT_EQ(layer->droppedPin()->getPosition(), Vec2(500, 786));
    EXPECT_TRUE(isUprightAtOwnSize(layer->droppedPin()));
    phone.picture("places-dropped-pin");
}

TEST_F(POILayerTest, AnOpenedShareLinkDropsThePinOnce) {
    build({});
    layer->refreshPinAfterSharingClicked();
    EXPECT_EQ(layer->droppedPin(), nullptr);
    coreEngine().setIsHandlingShare(true);
    layer->refreshPinAfterSharingClicked();
    EXPECT_NE(layer->droppedPin(), nullptr);
    // Handling the link clears the flag, so a later refresh does not drop the pin again.
    EXPECT_FALSE(coreEngine().getIsHandlingShare());
}

TEST_F(POILayerTest, ALanguageChangeRebuildsThePointsAndNothingPilesUp) {
    build({shop(1)});
    // At half zoom a rebuilt point that missed the view's pose would show at the wrong size.
    lookAt(kHere, {0.5F});
    layer->forceSelectPOI(1);
    layer->addPin();
    EXPECT_EQ(nameOf(1), "Golden Hen");

    coreEngine().setLangId(2);
    // Point 1 must come back in the new language although the lists passed here are empty.
    layer->resetWithPOIs({}, {}, 0, {});
    phone.play(kSettleSeconds);
    EXPECT_EQ(nameOf(1), "金鸡烧烤");
    // Only the point is left; the pin has gone with the old content.
    EXPECT_EQ(layer->getChildren().size(), 1U);
    EXPECT_THAT(marked(), IsEmpty());
    EXPECT_TRUE(shows(point(1).regionNode()));
    EXPECT_TRUE(isUprightAtOwnSize(point(1).regionNode()));
}

TEST_F(POILayerTest, ATapEndsWhenTheHostTakesTheFloorAway) {
    const std::function<void()> reactions[] = {
        [this] { dropLayer(); },
        [] { coreEngine().setLangId(2); },
        [this] { view->floorId = 2; },
    };
    for (const auto& react : reactions) {
        build({shop(1), shop(2)});
        lookAt(kHere);
        coreEngine().selectPOICallback = [&](const Data::POI& poi) {
            // The id is read after the reaction, so the record has to outlive even a layer
            // destroyed here.
            react();
            note("select " + std::to_string(poi.id));
        };
        tapPoint(1);
        // Shop 2 lies at the same spot, but the tap must end before it is reported, and before a
        // pin is sent to the view.
        EXPECT_EQ(takeEvents(), "deselect, select 1");
        EXPECT_THAT(view->takeCalls(), testing::Not(Contains(testing::StartsWith("pin"))));
    }
}

TEST_F(POILayerTest, TheDebugOutlineComesAndGoes) {
    build({shop(1)});
    const Node& root = *point(1).regionNode()->getParent();
    const std::size_t children = root.getChildren().size();
    point(1).setDebugEnable(true);
    // Turning it on twice must add a single outline.
    point(1).setDebugEnable(true);
    EXPECT_EQ(root.getChildren().size(), children + 1);
    point(1).setDebugEnable(false);
    EXPECT_EQ(root.getChildren().size(), children);
}

TEST_F(POILayerTest, TheRoundedMaskCutsTheCorners) {
    const RefPtr<Node> mask = POILayer::createRoundedRectMaskNode({200, 100}, 40, 0, 8);
    mask->addChild(stage::LayerColor::create(stage::color::kRed));
    // Added beside the floor rather than on it, so the floor's pose does not change its size.
    floor->getParent()->addChild(mask);

    const int pixels = phone.picture().count(Screenshot::like(stage::color::kRed));
    // Four pixels cover one square point. Each corner loses a square of 40 by 40 less a quarter
    // circle, together (4 - pi) * 1600, or about 1373 of 20000.
    EXPECT_NEAR(pixels / 4.0, 200 * 100 - (4 - M_PI) * 40 * 40, 150);
}

TEST_F(POILayerTest, ACurveIsWrittenOnlyWhereThereIsRoom) {
    const LogRecorder log;
    std::vector<Vec2> points(3, Vec2(-1));
    // Two steps write t = 0 and t = 0.5 but not the end point. Halfway, x = (3 * 8 + 8) / 8 = 4
    // and y = (3 * 8 + 3 * 8) / 8 = 6.
    POILayer::appendCubicBezier(1, points, {0, 0}, {0, 8}, {8, 8}, {8, 0}, 2);
    // From index 2 the two points would need a fourth slot, so nothing is written and one error is
    // logged.
    POILayer::appendCubicBezier(2, points, {}, {}, {}, {}, 2);
    EXPECT_THAT(points, ElementsAre(Vec2(-1), Vec2(0), Vec2(4, 6)));
    EXPECT_EQ(log.errors().size(), 1U);
}

}  // namespace
}  // namespace LUM::test
