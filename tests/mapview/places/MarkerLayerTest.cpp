/*
 * Checks how picture and text markers appear on a floor as the zoom, the rotation and the language
 * change. Each test hands records to `show()`, which puts a marker layer on the floor; the scene
 * then passes it the view's pose in every frame.
 */
#include "mapview/places/MarkerLayer.h"
#include "mapview/places/PlacesTest.h"
#include "mapview/tiles/URLSprite.h"

namespace LUM::test {
namespace {

constexpr int kEmblem = 1;  // A responsive picture.
constexpr int kArcade = 2;  // A text that shows from zoom 0.7.
constexpr int kAtrium = 3;
constexpr stage::Vec2 kMiddle{1024, 1536};

class MarkerLayerTest : public PlacesTest {
protected:
    void show(const std::vector<Data::Marker>& records) {
        markers = MarkerLayer::create(records, kGround, kFloorSize);
        floor->addChild(markers);
    }
    // Replaces the base version, which serves a layer that stays null here. `show()` must run
    // before the first frame, since `markers` is used unchecked.
    void followView() override { markers->followView(pose); }
    stage::Node* marker(int id) const { return markers->getChildByTag(id); }

    RefPtr<MarkerLayer> markers;
};

TEST_F(MarkerLayerTest, MarkersFadeWithTheirZoomRangeAndOnlyResponsiveOnesTurnWithTheMap) {
    show(venueData().markers());
    ASSERT_EQ(markers->getChildren().size(), 3U);
    lookAt(kMiddle, {0.5F, 90});
    EXPECT_FALSE(marker(kArcade)->isShown());
    EXPECT_TRUE(shows(marker(kAtrium)));
    EXPECT_TRUE(isUprightAtOwnSize(marker(kAtrium)));
    // At 90 degrees the picture's x axis points straight down. Its length is the floor's scale of
    // 0.5 times the picture's own 0.7, so y is -0.35.
    EXPECT_NEAR(xAxisOf(marker(kEmblem)).y, -0.5 * 0.7, 0.001);
    EXPECT_EQ(dynamic_cast<URLSprite&>(*marker(kEmblem)).getTextureKey(), "markers/1.png");

    // The lower end of the zoom range counts as inside it.
    lookAt(kMiddle, {0.7F});
    EXPECT_TRUE(shows(marker(kArcade)));
    phone.picture("places-markers");
}

TEST_F(MarkerLayerTest, AnInactiveMarkerIsNeitherShownNorFetched) {
    Data::Marker emblem = venueData().markers().front();
    emblem.status = false;
    show({emblem});
    lookAt({emblem.x, emblem.y});
    EXPECT_FALSE(marker(kEmblem)->isShown());
    EXPECT_THAT(phone.server()->requests(), testing::IsEmpty());
}

TEST_F(MarkerLayerTest, TextsFollowTheLanguage) {
    show(venueData().markers());
    lookAt(kMiddle);
    coreEngine().setLangId(2);
    phone.play(kSettleSeconds);
    // The count shows that the new texts replace the old ones rather than join them.
    EXPECT_EQ(markers->getChildren().size(), 3U);
    EXPECT_EQ(dynamic_cast<stage::Label&>(*marker(kAtrium)).getString(), "中庭");
    EXPECT_TRUE(shows(marker(kAtrium)));
}

}  // namespace
}  // namespace LUM::test
