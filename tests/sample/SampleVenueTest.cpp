/*
 * Checks the sample venue from three sides: its documents parse without a logged error, the tiles
 * and images it names exist on disk, and a route leads from the entrance to each point of
 * interest. The tests share one data manager, so each parses the venue itself instead of relying
 * on another. The last one goes on to the engine, also a shared instance, and reports a user
 * position before it asks for routes.
 */
#include <algorithm>
#include <filesystem>

#include <gmock/gmock.h>

#include "base/Text.h"
#include "data/DataManager.h"
#include "navigation/CoreEngine.h"
#include "support/LogRecorder.h"
#include "support/ManualClock.h"
#include "support/SampleVenue.h"

namespace LUM::test {
namespace {

using namespace testing;

DataManager& data() {
    return *DataManager::getInstance();
}

MATCHER(IsAFile, "") {
    return std::filesystem::is_regular_file(arg);
}

// Builds the URLs of a floor's tiles at the level given by how often the longer side must be
// halved to fit into one tile. With tiles of 256, a side of 1024 goes to 512 and 256, which gives
// level 2, and a square floor has the ids 0/0 to 3/3.
std::vector<std::string> tileUrls(const Data::Map& floor) {
    int levels = 0;
    for (int side = std::max(floor.width, floor.height); side > floor.tileSize; side /= 2) ++levels;

    const auto& shared = floor.duplicatedTileIds;
    std::vector<std::string> urls;
    for (int row = 0; row < floor.width / floor.tileSize; ++row) {
        for (int column = 0; column < floor.height / floor.tileSize; ++column) {
            std::string id = formatString("%d/%d", row, column);
            // Tiles listed as duplicates share one image, stored under the first id in the list. A
            // match implies that the list is not empty, so front() is valid.
            if (std::count(shared.begin(), shared.end(), id) > 0) id = shared.front();
            urls.push_back(formatString("%s%d/0/%s/%d/%s.png", data().tileUrlPrefix().c_str(), floor.id,
                                        floor.tileVersion.c_str(), levels, id.c_str()));
        }
    }
    return urls;
}

TEST(SampleVenue, ItsDocumentsLoadWithoutAnError) {
    const ManualClock clock(SampleVenue::day() + " 12:00:00");
    // Has to exist before the parsing starts, or errors logged there would be missed.
    const LogRecorder log;
    const SampleVenue sample;
    EXPECT_TRUE(data().parseJson(sample.venueJson()));
    EXPECT_TRUE(data().parseCouponJson(sample.couponJson()));
    EXPECT_TRUE(data().setGiftBoxJsonString(sample.giftBoxStateJson()));
    EXPECT_THAT(log.errors(), IsEmpty());

    const Data::Node* entrance = data().findNode(SampleVenue::kEntranceNodeId);
    ASSERT_NE(entrance, nullptr);
    EXPECT_EQ(entrance->mapId, SampleVenue::kEntranceMapId);
    // Exact equality: the constant and the node must name the same point.
    EXPECT_EQ(SampleVenue::entrance().distance({entrance->x, entrance->y}), 0);
    EXPECT_EQ(data().getGiftMarkerById(1).getGiftBoxStatus(), 1);
}

TEST(SampleVenue, EveryTileAndImageThatItNamesExists) {
    // With the served folder as the base, a URL is a file name.
    ASSERT_TRUE(data().parseJson(SampleVenue(SampleVenue::wwwFolder() / "").venueJson()));
    ASSERT_THAT(data().maps(), SizeIs(4));

    // Names are gathered first and checked together at the end. An empty name is no file either,
    // so a field left blank fails as well.
    std::vector<std::string> files;
    for (const auto& floor : data().maps()) {
        EXPECT_THAT(tileUrls(floor), AllOf(Not(IsEmpty()), Each(IsAFile())));
        files.push_back(SampleVenue::legacyFolder() / (floor.name + ".png"));
    }
    for (const auto& poi : data().pois()) files.insert(files.end(), {poi.image, poi.markerImage});
    for (const auto& [id, category] : data().poiCategories()) {
        files.insert(files.end(), {category.image, category.mapImage});
    }
    for (const auto& offer : data().promotions()) files.insert(files.end(), {offer.bannerIcon, offer.pinImage});
    for (const auto& marker : data().markers()) {
        for (const auto& [language, image] : marker.image) files.push_back(image);
    }
    for (const auto& poi : data().venueDocument()["POI"].GetArray()) {
        const auto& pictures = poi["overlay"]["image"];
        const std::string label = std::filesystem::path(poi["icon"].GetString()).stem();
        files.insert(files.end(), {pictures["normal"].GetString(), pictures["selected"].GetString(),
                                   SampleVenue::legacyFolder() / (label + "@2x.png")});
    }
    for (const auto& file : files) EXPECT_THAT(file, IsAFile());
}

TEST(SampleVenue, EveryPointOfInterestCanBeReachedFromTheEntranceInEachMode) {
    ASSERT_TRUE(data().parseJson(SampleVenue().venueJson()));
    ASSERT_THAT(data().pois(), SizeIs(60));
    CoreEngine& engine = *CoreEngine::getInstance();
    const Point entrance = SampleVenue::entrance();
    // The searches start from the user, so a position has to be reported before the first of them.
    engine.onIndoorLocationUpdate(BeaconType::Ordinary, {entrance.x, entrance.y, 0, SampleVenue::kEntranceMapId});

    // Reaching a place must not depend on the hour or the day. Three times, three modes and 60
    // places make 540 searches.
    for (const char* time : {"2026-03-02 12:00:00", "2026-03-02 23:59:59", "2026-12-25 15:00:00"}) {
        const ManualClock clock(time);
        for (const BestPathMode mode : {BestPathMode::AllPaths, BestPathMode::LiftOnly, BestPathMode::NoLift}) {
            for (const Data::POI& poi : data().pois()) {
                const auto routes = engine.searchPathByPOI(RouteRequest::kFromUser, poi.getId(), 1, mode);
                // Asserts, since routes[0] below needs an element.
                ASSERT_THAT(routes, SizeIs(1))
                    << poi.getId() << " in mode " << static_cast<int>(mode) << " at " << time;
                // A place can have several nodes, and the route may end at whichever it reaches.
                EXPECT_THAT(poi.getNodeIds(), Contains(routes[0].endVertex->getId()));
            }
        }
    }
}

}  // namespace
}  // namespace LUM::test
