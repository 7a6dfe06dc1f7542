/*
 * Follows the gift boxes of the sample venue through their states, captions, taps and reloads. The
 * fixture signs in a member, loads the boxes into the engine and builds a layer without points of
 * interest; tests then move the view, the user's position or the manual clock and play frames.
 * Playing frames does not advance that clock, so captions change only when a test says so. Taps
 * are read back as the reports that reach the map host.
 */
#include "mapview/places/GiftBox.h"
#include "mapview/places/PlacesTest.h"
#include "stage/draw/TextureCache.h"
#include "stage/text/TextCounters.h"

namespace LUM::test {
namespace {

using stage::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kRunning = 1;
constexpr int kComing = 2;
constexpr int kPlayed = 3;
constexpr int kClub = 4;
constexpr int kDay = 24 * 60 * 60;

class GiftBoxTest : public PlacesTest {
protected:
    GiftBoxTest() {
        // The member must be set before the boxes are loaded and built, as club boxes are left out
        // without one.
        coreEngine().memberId = "member";
        coreEngine().reloadAllGiftBox();
        build({});
    }

    GiftBox& box(int id) {
        // The id must be on the layer, as the result is dereferenced unchecked. Fetch the box anew
        // after a reload, which replaces the boxes.
        return **findFirst(layer->giftBoxes(), [id](const GiftBox* b) { return b->giftBoxId() == id; });
    }
    Vec2 positionOf(int id) { return {box(id).marker().x, box(id).marker().y}; }
    const std::string& captionOf(int id) { return box(id).nodes().label->getString(); }
    /// Frame 1 is in every series.
    bool plays(int id, const std::string& series) {
        const RefPtr<stage::Texture> frame = stage::textures().get(series + "_ani_1@2x.png");
        bool seen = false;
        for (int i = 0; i < 60; ++i) {
            phone.frame();
            seen = seen || box(id).nodes().icon->getTexture() == frame.get();
        }
        // A missing texture fails here; otherwise an icon without a texture would match the null
        // frame.
        return frame && seen;
    }
    static void standAt(Vec2 position) {
        coreEngine().onIndoorLocationUpdate(BeaconType::Ordinary, {position.x, position.y, 0, kGround});
    }
};

TEST_F(GiftBoxTest, EachStateHasItsAnimationItsCaptionAndItsReport) {
    // The clock stands at noon, so twelve hours remain until midnight. With no host text source
    // set, the key itself appears as the text.
    const char* const remaining = "QELMAP_MAP_COUPON_REMAINING\n12:00:00";
    const struct {
        int id;
        bool isNear;
        const char* series;
        const char* caption;
        const char* report;
    } cases[] = {
        {kRunning, false, "coupon", remaining, "didGiftboxPress 1 far 1"},
        {kRunning, true, "coupon_near", remaining, "didGiftboxPress 1 near 1"},
        {kClub, false, "zav_club", remaining, "didGiftboxPress 4 far 1"},
        {kClub, true, "zav_club_near", remaining, "didGiftboxPress 4 near 1"},
        {kComing, true, "gift_coming_soon", "QELMAP_MAP_COUPON_COMING_SOON\n12:00:00", "didGiftboxPress 2 near 0"},
        {kPlayed, false, "gift_played", "", "didGiftboxPress 3 far 3"},
    };
    for (const auto& [id, isNear, series, caption, report] : cases) {
        // Floor-plan units are half a node point, so (1024, 1536) is the middle of the floor, far
        // from the boxes tested as far.
        standAt(isNear ? positionOf(id) : Vec2(1024, 1536));
        lookAt(positionOf(id), {0.8F, 45});
        EXPECT_TRUE(plays(id, series)) << series;
        EXPECT_EQ(captionOf(id), caption);
        EXPECT_TRUE(isUprightAtOwnSize(box(id).regionNode()));
        phone.tap(*box(id).regionNode());
        EXPECT_THAT(mapHost.takeCalls(), ElementsAre(report));
        phone.picture(std::string("places-") + series);
    }
}

TEST_F(GiftBoxTest, NearMeansWithinThreeHundredUnitsOnTheSameFloor) {
    EXPECT_TRUE(box(kRunning).isNear(positionOf(kRunning) + Vec2(0, 299), kGround));
    // The limit itself is already too far: 299 is near, 300 is not.
    EXPECT_FALSE(box(kRunning).isNear(positionOf(kRunning) + Vec2(0, 300), kGround));
    EXPECT_FALSE(box(kRunning).isNear(positionOf(kRunning), 2));
}

TEST_F(GiftBoxTest, ACountDownAsksTheHostOnlyForANewStatusAndShapesOnlyANewSecond) {
    lookAt(positionOf(kComing));
    std::vector<std::string> asked;
    LocalizationManager::getInstance()->setHostTextSource([&](const std::string& key) {
        asked.push_back(key);
        return "Left";
    });
    // Counted after the first caption has been shaped, so a second of frames with the clock at
    // rest must add nothing.
    const std::size_t shapings = stage::textCounters().shapings;
    phone.play(1);
    EXPECT_EQ(stage::textCounters().shapings, shapings);

    clock.advance(1);
    phone.frame();
    EXPECT_EQ(captionOf(kComing), "QELMAP_MAP_COUPON_COMING_SOON\n11:59:59");
    EXPECT_THAT(asked, IsEmpty());

    // From 12:00:01 this leads to 00:00:01 of the next day. The coming box has then started and
    // has 23:59:59 left, while the running one has a text without a countdown.
    clock.advance(kDay / 2);
    phone.frame();
    EXPECT_EQ(captionOf(kComing), "Left\n23:59:59");
    EXPECT_EQ(captionOf(kRunning), "Left");

    layer->updateGiftBoxPlayable(kComing);
    phone.frame();
    EXPECT_EQ(captionOf(kComing), "");
    EXPECT_EQ(asked.size(), 3U);
}

TEST_F(GiftBoxTest, ABoxShowsAndTakesTapsOnlyDuringItsVisibleWindow) {
    clock.advance(-kDay);
    // The days are added after each check: the box is closed a day early, open on the day itself
    // and closed again 31 days later.
    for (const auto& [isOpen, days] : {std::pair{false, 1}, std::pair{true, 31}, std::pair{false, 0}}) {
        lookAt(positionOf(kRunning));
        EXPECT_EQ(box(kRunning).regionNode()->isShown(), isOpen);
        phone.tap(*box(kRunning).regionNode());
        EXPECT_EQ(mapHost.takeCalls().size(), isOpen ? 1U : 0U);
        clock.advance(days * kDay);
    }
}

TEST_F(GiftBoxTest, ABoxStartsAsItsZoomRangeSaysAndFadesFromThen) {
    // A single frame is enough to hide it, so a new box does not fade out from a visible start.
    lookAt(positionOf(kRunning), {0.5F}, Phone::kFrameSeconds);
    EXPECT_FALSE(box(kRunning).regionNode()->isShown());

    lookAt(positionOf(kRunning), {1}, 0.1F);
    EXPECT_TRUE(box(kRunning).regionNode()->isShown());
    // After 0.1 seconds at the new zoom the box is shown but not yet opaque, so the fade is still
    // running.
    EXPECT_FALSE(shows(box(kRunning).regionNode()));

    // The rebuilt boxes must be opaque after one frame, because a new box takes its state from the
    // zoom instead of fading in.
    layer->reloadAllGiftBox();
    phone.frame();
    EXPECT_TRUE(shows(box(kRunning).regionNode()));
}

TEST_F(GiftBoxTest, ReloadingLeavesNothingBehindAndClubBoxesNeedAMember) {
    EXPECT_EQ(layer->getChildren().size(), 4U);
    coreEngine().memberId.clear();
    layer->reloadAllGiftBox();
    EXPECT_EQ(layer->getChildren().size(), 3U);
    layer->removeAllGiftBoxChild();
    EXPECT_THAT(layer->getChildren(), IsEmpty());

    coreEngine().resetDrawGiftBox();
    build({});
    EXPECT_THAT(layer->giftBoxes(), IsEmpty());
}

TEST_F(GiftBoxTest, BoxesTakeTapsDuringNavigation) {
    lookAt(positionOf(kRunning));
    coreEngine().setMapMode(EngineMapMode::Navigation);
    phone.tap(*box(kRunning).regionNode());
    EXPECT_THAT(mapHost.takeCalls(), ElementsAre("didGiftboxPress 1 far 1"));
}

TEST_F(GiftBoxTest, TheHostMayReloadTheBoxesOrDropTheLayerWhileItIsAskedForAText) {
    int calls = 0;
    LocalizationManager::getInstance()->setHostTextSource([&](const std::string&) {
        // The first request replaces the boxes and the second destroys the layer, both while the
        // layer is updating its captions. One call after the first frame shows that the update
        // stopped there instead of going on to the other boxes.
        ++calls == 1 ? layer->reloadAllGiftBox() : dropLayer();
        return "Text";
    });
    phone.frame();
    EXPECT_EQ(calls, 1);
    phone.frame();
    EXPECT_THAT(floor->getChildren(), IsEmpty());
}

}  // namespace
}  // namespace LUM::test
