/*
 * Plays a simulated phone against the legacy map and checks how points of interest answer taps,
 * zoom, promotion regions and faulty venue data. The fixture's helpers turn a point's id into what
 * the screen shows of it. A test loads a venue, starts the scene, acts by taps or region entries,
 * and then compares the visible points with the trace of callbacks. Points have to be loaded
 * before the start, and taking the trace empties it. The last test follows image downloads without
 * a scene.
 */
#include "base/Text.h"
#include "legacy/LegacyTest.h"
#include "support/Venue.h"
#include "support/stage/Jobs.h"
#include "support/stage/TestImages.h"

namespace LUM::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kHen = 121;
constexpr int kHops = 125;

// Overrides stand before the defaults, so a key may occur twice, and the tests rely on the first
// occurrence being read: "id": "7" in front of "id": 1 makes the element faulty. An override must
// end in a comma.
std::string element(int id, const std::string& url, const std::string& overrides = {}) {
    return formatString(R"({%s "id": %d, "cat_type": 0, "name": "", "floor": "L1", "icon": "", "overlay": {
        "image": {"normal": "%s", "selected": "%s"}, "position": {"x": 512, "y": 512}}})",
                        overrides.c_str(), id, url.c_str(), url.c_str());
}

void loadPoints(const std::string& elements) {
    venueData().parseJson(Venue{}.floor("A-B").with(R"("POI": [)" + elements + "]").json());
}

stage::Texture* textureOf(stage::Node* node) {
    return static_cast<stage::Sprite*>(node)->getTexture();
}

class Points : public LegacyTest {
protected:
    void startBetweenTheRestaurants() {
        startOnSample(1.3F);
        lookAt({480, 1440});
    }
    // Lets 0.4 seconds pass first, so that fades have ended and a region is either opaque or fully
    // transparent; anything between fails the check. The ids come in the floor's order of points,
    // not in that of selection.
    std::vector<int> shown() {
        phone.play(0.4F);
        std::vector<int> ids;
        for (const auto& point : floor().pois().points()) {
            EXPECT_EQ(point->regionNode()->getOpacity(), point->isVisible() ? 255 : 0);
            if (point->isVisible()) ids.push_back(point->poiId());
        }
        return ids;
    }
    bool shows(int id, const std::string& key) {
        // Without the first condition a region with no texture would match a key that the cache
        // does not hold, as both sides would be null.
        return textureOf(poi(id).regionNode()) && textureOf(poi(id).regionNode()) == stage::textures().find(key).get();
    }
    stage::Node* closeButton(int id) {
        stage::Node* menu = poi(id).regionNode()->getChildByTag(legacy::PoiMarkers::kCloseButtonTag);
        return menu ? menu->getChildren()[0].get() : nullptr;
    }
};

TEST_F(Points, TapsSelectThenHitThePinThenDeselect) {
    startBetweenTheRestaurants();
    // Five taps give five entries in the trace: the first tap on a point selects its region, a
    // second one there hits the pin, and a tap on another point moves the selection without a
    // deselect. Bare map at (20, 20) ends it.
    phone.tap(*poi(kHen).regionNode());
    EXPECT_THAT(shown(), ElementsAre(kHen));
    phone.picture("selected");
    phone.tap(*poi(kHen).regionNode());
    phone.tap(*poi(kHops).regionNode());
    EXPECT_THAT(shown(), ElementsAre(kHops));
    phone.tap(*poi(kHen).regionNode());
    phone.tap({20, 20});
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_EQ(takeTrace(), "region121 pin121 region125 region121 deselect");

    // With tapping switched off, kHen has no pin and counts as bare map, hence the deselect.
    // Region 521 has put a pin on kHops, which still takes its tap.
    node().setAllPointsTappable(false);
    enterRegion(521);
    phone.frame();
    phone.tap(*poi(kHen).regionNode());
    phone.tap(*poi(kHops).regionNode());
    EXPECT_EQ(takeTrace(), "enter deselect pin125");
}

TEST_F(Points, OfPointsOneOverAnotherTheFirstTakesTheTap) {
    loadSample();
    const std::string marker = phone.server()->url("/markers/cafe-small.png");
    loadPoints(element(1, marker) + "," + element(2, marker));
    start();
    lookAt({512, 512});
    // Point 2 is the visible one, yet point 1 gets the tap: order in the data decides, not
    // visibility.
    node().setPointOfInterestVisible(&poi(2), true);
    phone.frame();
    phone.tap(*poi(2).marker());
    EXPECT_THAT(shown(), ElementsAre(1));
    phone.picture("points-one-over-another");

    // The icon reaches below the marker, and is no place to tap.
    const stage::Node& icon = *poi(1).imageNode();
    phone.tap(icon.convertToWorldSpace({icon.getContentSize().width / 2, icon.getContentSize().height / 4}));
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_EQ(takeTrace(), "region1 deselect");
}

TEST_F(Points, NamesShowOnlyCloseUp) {
    startOnSample(1.2F);
    EXPECT_FALSE(poi(kHen).imageNode()->getChildren()[0]->isVisible());
    scene->setMapScale(1.25F);
    phone.frame();
    EXPECT_TRUE(poi(kHen).imageNode()->getChildren()[0]->isVisible());
}

TEST_F(Points, APromotionPinShowsUntilItsCloseButtonIsPressed) {
    startBetweenTheRestaurants();
    // The four entries in this test leave a single "enter" in the trace. Region 0 and the repeats
    // of 520 add nothing, so the repeat after closing does not bring the promotion back.
    enterRegion(0);
    enterRegion(520);
    enterRegion(520);
    EXPECT_THAT(shown(), ElementsAre(kHen));
    phone.picture("promotion");
    EXPECT_TRUE(shows(kHen, "poi_pin_chicken@2x.png"));
    EXPECT_EQ(scene->getProximity().getNotification(), "Offer");
    EXPECT_THAT(Phone::centreOf(*closeButton(kHen)), IsAt(Phone::centreOf(*poi(kHen).regionNode()) + Vec2(42 - 6, 0)));

    phone.tap({20, 20});
    EXPECT_THAT(shown(), ElementsAre(kHen));
    phone.tap(*closeButton(kHen));
    enterRegion(520);
    phone.picture("promotion-closed");
    EXPECT_EQ(takeTrace(), "enter deselect dismiss");
    EXPECT_TRUE(shows(kHen, poi(kHen).getNormalImageKey()));
    EXPECT_EQ(closeButton(kHen), nullptr);
    EXPECT_EQ(scene->getProximity().getPointOfInterest().getIdentity(), -1);
}

TEST_F(Points, PinsAddUpUntilARegionIsLeftAndComeBackWithTheirFloor) {
    startBetweenTheRestaurants();
    for (const int region : {520, 521, 520, 777}) enterRegion(region);
    EXPECT_THAT(shown(), ElementsAre(kHen, kHops));
    positioningBridge().onOutZone({});
    EXPECT_EQ(closeButton(kHen), nullptr);
    EXPECT_EQ(closeButton(kHops), nullptr);
    EXPECT_EQ(takeTrace(), "enter enter enter enter exit");

    // The region is entered while another floor is shown, so the pin has to be kept for its own
    // floor until that one returns.
    scene->changeMapByIndex(1);
    enterRegion(521);
    scene->changeMapByIndex(0);
    EXPECT_THAT(shown(), ElementsAre(kHops));
    EXPECT_TRUE(shows(kHops, "poi_pin_beer@2x.png"));
    EXPECT_NE(closeButton(kHops), nullptr);
}

TEST_F(Points, ThePinOfPointZeroIsOnlyASign) {
    loadSample();
    loadPoints(element(0, phone.server()->url("/markers/cafe-small.png")));
    start();
    enterRegion(524);
    phone.frame();
    phone.tap(*poi(0).regionNode());
    EXPECT_EQ(takeTrace(), "enter deselect");
    EXPECT_THAT(shown(), ElementsAre(0));

    scene->resetProximity();
    EXPECT_TRUE(shows(0, "poi_pin_beer@2x.png"));
    EXPECT_EQ(closeButton(0), nullptr);
}

TEST_F(Points, AFaultyElementIsLoggedAndSkipped) {
    for (const char* fault : {R"("id": "7",)", R"("cat_type": null,)", R"("name": 1,)", R"("floor": [],)",
                              R"("icon": {},)", R"("node_id": ["a"],)", R"("path": [[1]],)", R"("overlay": 3,)",
                              R"("overlay": {"image": {"normal": "", "selected": ""}, "position": {"x": 1}},)"}) {
        const LogRecorder faults;
        // The first element is faulty and is logged by its index 0, not its id. The second must
        // survive its neighbour. The third, with a null overlay, is left out too, but without an
        // error.
        loadPoints(element(1, "", fault) + "," + element(2, "") + "," + element(3, "", R"("overlay": null,)"));
        EXPECT_THAT(legacy::readPoiEntries(venueData().venueDocument()),
                    ElementsAre(testing::Field(&legacy::PoiEntry::id, 2)));
        EXPECT_THAT(faults.errors(), ElementsAre(HasSubstr("Element 0"))) << fault;
    }
}

TEST_F(Points, LabelsAndIconsAreChosenSafely) {
    // Each ".png" in a name becomes "@2x.png", so "a.png.png" gives two of them. A name that
    // climbs out of its folder gives an empty label.
    loadPoints(element(1, "", R"("icon": "a.png.png", "cat_type": -4,)") + "," +
               element(2, "", R"("icon": "../a.png", "cat_type": 3,)"));
    const auto entries = legacy::readPoiEntries(venueData().venueDocument());
    EXPECT_EQ(entries[0].labelImage, "a@2x.png@2x.png");
    EXPECT_EQ(entries[1].labelImage, "");
    start();
    EXPECT_EQ(textureOf(poi(1).imageNode()), stage::textures().get("map_icon_shop@2x.png").get());
    EXPECT_EQ(textureOf(poi(2).imageNode()), stage::textures().get("map_icon_transport@2x.png").get());
}

TEST_F(Points, DownloadsEndWithTheScene) {
    LoopbackServer server;
    server.serve("/slow.png", Reply::hang());
    loadPoints(element(kHen, server.url("/slow.png")));
    // Advancing by no time sends the request off while the server holds back its reply, so the
    // scene is destroyed in the middle of a download.
    scene->start();
    stage::director().runScene(scene);
    stage::director().advance(0);
    ASSERT_TRUE(server.waitForRequests(1));

    destroyScene();
    EXPECT_FALSE(stage::hasPendingJobs());
    EXPECT_TRUE(server.waitUntilIdle());
}

TEST(ImageHelper, CallsBackOnceWithATextureOrWithNone) {
    const LogRecorder log;
    LoopbackServer server;
    server.serve("/image", Reply::ok(pngOf(plainImage(4, 4, stage::color::kRed))));
    server.serve("/page", Reply::ok("<html>"));
    std::vector<RefPtr<stage::Texture>> results;
    const auto load = [&](const char* path) {
        ImageHelper::loadTextureFormURL(server.url(path), [&](const auto& texture) { results.push_back(texture); });
    };

    load("/page");
    load("/missing");
    finishJobs();
    // Both loads go to the server, since nothing is cached until the jobs have run. The later
    // third load is answered from the cache within the call. Five results thus cost four requests:
    // the page, the missing path and the image twice.
    load("/image");
    load("/image");
    EXPECT_EQ(results.size(), 2);
    finishJobs();
    load("/image");

    const RefPtr<stage::Texture> cached = stage::textures().find(server.url("/image"));
    ASSERT_TRUE(cached);
    const RefPtr<stage::Texture> none;
    EXPECT_THAT(results, ElementsAre(none, none, cached, cached, cached));
    EXPECT_EQ(server.requests().size(), 4);
}

}  // namespace
}  // namespace LUM::test
