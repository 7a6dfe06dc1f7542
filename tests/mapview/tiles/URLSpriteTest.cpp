/*
 * Runs sprites and tile maps against a loopback server and follows an image through request,
 * decoding, cache file, shared texture and screen. Two records have to agree: the file under the
 * writable path and the version that the settings hold under the same key. Tests break one or the
 * other and check that a sprite downloads again or falls back. The server's reply often changes
 * colour between sprites, so the colour on the screen tells which copy was used.
 */
#include <gmock/gmock.h>

#include "mapview/tiles/TileMap.h"
#include "mapview/tiles/URLSprite.h"
#include "stage/services/Files.h"
#include "stage/services/Settings.h"
#include "support/LogRecorder.h"
#include "support/stage/FullDisk.h"
#include "support/stage/TestImages.h"
#include "support/view/Phone.h"
#include "support/view/RecordingMapHost.h"

namespace LUM::test {
namespace {

using namespace testing;
using namespace stage::color;

constexpr stage::Vec2 kInView{100, 100};
constexpr const char* kKey = "icons/a.png";

std::string png(stage::Color color) {
    return pngOf(plainImage(40, 40, color));
}

// The server is declared before the phone and so destroyed after it: it is still there while the
// phone goes down.
class URLSpriteTest : public Test {
protected:
    URLSpriteTest() { server.serve("/a", Reply::ok(png(kRed))); }

    RefPtr<URLSprite> add(const std::string& version = "1", const std::string& key = kKey, const char* path = "/a") {
        RefPtr<URLSprite> sprite = URLSprite::createWithURL(server.url(path), key, version);
        sprite->setPosition(kInView);
        scene.addChild(sprite);
        return sprite;
    }

    /// What a sprite shows that is made after all earlier ones have gone, as after a restart.
    stage::Color colorOfNew(const std::string& version = "1", const std::string& key = kKey) {
        // Sprites in view share the texture of an image, so an old one left in the scene could
        // hide what the cache file holds.
        scene.removeAllChildren();
        add(version, key);
        phone.play(1);
        return phone.picture().at(kInView);
    }

    static std::string cacheFile() { return stage::files().getWritablePath() + kKey; }

    LogRecorder log;
    RecordingMapHost host;
    LoopbackServer server;
    Phone phone;
    stage::Scene& scene = phone.show();
};

TEST_F(URLSpriteTest, DownloadsOnceForEachVersionAndFallsBackOnAnOldOne) {
    EXPECT_EQ(colorOfNew(), kRed);
    server.serve("/a", Reply::ok(png(kGreen)));
    EXPECT_EQ(colorOfNew(), kRed);
    EXPECT_THAT(server.requests(), SizeIs(1));
    EXPECT_EQ(colorOfNew("2"), kGreen);
    EXPECT_EQ(stage::settings().getText(kKey), "2");

    server.serve("/a", Reply::status(500));
    EXPECT_EQ(colorOfNew("3"), kGreen);
    // The file still holds the green of version 2. With "3" on record it would pass for current,
    // and version 3 would not be fetched later.
    EXPECT_NE(stage::settings().getText(kKey), "3");
}

TEST_F(URLSpriteTest, HealsAMissingOrDamagedFile) {
    colorOfNew();
    stage::removeFile(cacheFile());
    EXPECT_EQ(colorOfNew(), kRed);
    // 40 bytes hold a PNG's signature (8) and its header chunk (25) but no complete pixel data.
    // The settings still say version 1, so the damage has to be found in the file itself.
    stage::writeFile(cacheFile(), png(kRed).substr(0, 40));
    EXPECT_EQ(colorOfNew(), kRed);
    EXPECT_THAT(server.requests(), SizeIs(3));
}

TEST_F(URLSpriteTest, ShowsADownloadThatCannotBeCached) {
    // The key icons/a.png needs a folder of this name, so the cache file cannot be written. A
    // recorded version would then describe a file that does not exist.
    stage::writeFile(stage::files().getWritablePath() + "icons", "a file where the folder belongs");
    EXPECT_EQ(colorOfNew(), kRed);
    EXPECT_EQ(stage::settings().getText(kKey), "");
}

TEST_F(URLSpriteTest, AnOldVersionThatCannotBeForgottenOnDiskKeepsItsFile) {
    const std::string folder = stage::files().getWritablePath();
    EXPECT_EQ(colorOfNew(), kRed);
    server.serve("/a", Reply::ok(png(kGreen)));
    {
        // Room for the image, but none for the settings' journal; and then the process is killed.
        const FullDisk full(png(kGreen).size() + 100);
        EXPECT_EQ(colorOfNew("2"), kGreen);
        const TempFolder elsewhere;
        // Opening the settings in another folder drops what they hold in memory, so that back in
        // the first folder only what reached the disk counts.
        stage::files().setWritablePath(elsewhere.path());
        stage::settings();
    }
    stage::files().setWritablePath(folder);
    EXPECT_EQ(stage::settings().getText(kKey), "1");
    // The server sends green by now, so red can only come from the old file. Had green replaced it
    // with "1" still on record, version 1 would show the wrong image.
    EXPECT_EQ(colorOfNew("1"), kRed);
}

TEST_F(URLSpriteTest, KeepsRubbishOutOfTheCacheAndAsksAgainAfterFiveSeconds) {
    server.serve("/a", Reply::ok("<html>"));
    const auto sprite = add();
    phone.play(4.9F);
    EXPECT_THAT(server.requests(), SizeIs(1));
    EXPECT_FALSE(stage::fileExists(cacheFile()));

    server.serve("/a", Reply::ok(png(kRed)));
    // 4.9 + 0.5 = 5.4 seconds, just past the pause between two requests.
    phone.play(0.5F);
    EXPECT_NE(sprite->getImage(), nullptr);
}

TEST_F(URLSpriteTest, ATileStretchesAnImageOfAnySizeOverItsCellAndDownloadsItOnce) {
    // Two cells of 20 points. The right one's image has 30 x 15 points: drawn at its size, it would lie outside the map
    // and leave the top of its cell empty.
    //
    //   [ 0/0: red, 20 x 20 ][ 0/1: green, 30 x 15 ]
    const struct {
        stage::Rect cell;
        stage::Color color;
    } tiles[] = {{{100, 100, 20, 20}, kRed}, {{120, 100, 20, 20}, kGreen}};
    const std::string odd = pngOf(plainImage(60, 30, kGreen));
    server.serve("/0/0.png", Reply::ok(png(kRed)));
    server.serve("/0/1.png", Reply::ok(odd));
    const auto showMap = [&](float seconds) {
        scene.removeAllChildren();
        const auto map = TileMap::createWithPrefix(server.url("/"), "maps/1/", 1, 2, 20, 20, {}, "1", {});
        map->setAnchorPoint(stage::anchor::kBottomLeft);
        map->setPosition(kInView);
        scene.addChild(map);
        phone.play(seconds);
        const Screenshot picture = phone.picture("tiles-of-any-size");
        for (const auto& [cell, color] : tiles) {
            EXPECT_TRUE(picture.isFilled(cell, color)) << color;
            // A filled cell would also pass if the image spilled over its edges; the bounds show
            // that the colour ends with the cell.
            EXPECT_EQ(picture.bounds(Screenshot::like(color)), cell) << color;
        }
    };

    showMap(6);  // More than the time between two requests.
    EXPECT_EQ(stage::settings().getText("maps/1/0/1.png"), "1");
    EXPECT_EQ(stage::readFile(stage::files().getWritablePath() + "maps/1/0/1.png"), odd);
    showMap(1);
    EXPECT_THAT(server.requests(), UnorderedElementsAre("/0/0.png", "/0/1.png"));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(URLSpriteTest, AnImageFarLargerThanItsCellIsShrunkAsItIsDecodedAndCachedAsItCame) {
    // Cells of 20 points, 40 pixels, keep at most 80 pixels a side. The left tile's image has 400, red on its left half
    // and green on its right; it is halved three times, to 50. The right one's 60 x 30 pixels are within the limit.
    const std::string large = pngOf(paintImage(400, 400, [](int x, int) { return x < 200 ? kRed : kGreen; }));
    const std::string small = pngOf(plainImage(60, 30, kBlue));
    server.serve("/0/0.png", Reply::ok(large));
    server.serve("/0/1.png", Reply::ok(small));
    const auto showMap = [&](const std::string& name) {
        scene.removeAllChildren();
        const auto map = TileMap::createWithPrefix(server.url("/"), "maps/1/", 1, 2, 20, 20, {}, "1", {});
        map->setAnchorPoint(stage::anchor::kBottomLeft);
        map->setPosition(kInView);
        scene.addChild(map);
        phone.play(1);
        std::vector<stage::Size> pixels;
        for (const RefPtr<stage::Node>& tile : map->getChildren()) {
            const stage::Sprite* image = static_cast<URLSprite&>(*tile).getImage();
            // An empty size for a missing image lets the comparison below fail instead of crashing
            // the test.
            pixels.push_back(image ? image->getTexture()->getPixelSize() : stage::Size{});
        }
        EXPECT_THAT(pixels, ElementsAre(stage::Size{50, 50}, stage::Size{60, 30})) << name;
        const Screenshot picture = phone.picture(name);
        // The halves meet at x = 110, where scaling mixes the colours, so the strips leave 109 to
        // 111 unchecked.
        EXPECT_TRUE(picture.isFilled({100, 100, 9, 20}, kRed)) << name;
        EXPECT_TRUE(picture.isFilled({111, 100, 9, 20}, kGreen)) << name;
        EXPECT_TRUE(picture.isFilled({120, 100, 20, 20}, kBlue)) << name;
    };

    showMap("large-tile-downloaded");
    EXPECT_EQ(stage::readFile(stage::files().getWritablePath() + "maps/1/0/0.png"), large);
    showMap("large-tile-from-the-cache");
    EXPECT_THAT(server.requests(), UnorderedElementsAre("/0/0.png", "/0/1.png"));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(URLSpriteTest, RefusesAKeyThatLeavesTheCacheFolder) {
    // Two folders down and three up ends one level above the writable path.
    const auto sprite = add("1", "maps/1/../../../escaped.png");
    phone.play(1);
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_EQ(sprite->getCachePath(), "");
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("outside the cache")));
}

TEST_F(URLSpriteTest, APackagedCopyWinsWhenTheHostSaysThatItIsTheLatest) {
    const TempFolder packaged;
    // Packaged in blue, served in red: the colour tells which source the sprite took for the same
    // key.
    stage::writeFile(packaged.path() + kKey, png(kBlue));
    stage::files().setSearchPaths({packaged.path(), stage::files().getWritablePath()});
    host.bundleIsLatest = true;
    EXPECT_EQ(colorOfNew(), kBlue);
    host.bundleIsLatest = false;
    EXPECT_EQ(colorOfNew(), kRed);
}

TEST_F(URLSpriteTest, SpritesOfOneImageShareATextureWhileAnyIsInView) {
    // With an empty key a sprite makes its own, 32 hexadecimal digits and ".png", and both sprites
    // arrive at the same one.
    const auto first = add("", ""), second = add("", "");
    phone.play(1);
    EXPECT_THAT(first->getTextureKey(), MatchesRegex("[0-9A-F]{32}\\.png"));
    EXPECT_THAT(server.requests(), SizeIs(1));
    const std::size_t textures = stage::Texture::usage().count;

    first->setPosition({-100, 0});
    phone.play(0.1F);
    EXPECT_EQ(first->getImage(), nullptr);
    // The second sprite still holds the texture, which is freed once that one has left the view
    // too.
    EXPECT_EQ(stage::Texture::usage().count, textures);
    second->setPosition({-100, 0});
    phone.play(0.1F);
    EXPECT_EQ(stage::Texture::usage().count, textures - 1);
    EXPECT_EQ(second->getContentSize(), (stage::Size{20, 20}));
}

TEST_F(URLSpriteTest, FiveDownloadsRunAtOnceAndADyingSpriteFreesItsPlace) {
    std::vector<RefPtr<URLSprite>> sprites;
    for (const char* path : {"/1", "/2", "/3", "/4", "/5", "/6", "/7"}) {
        // A hanging reply keeps its download's place taken, so the sixth sprite has to wait until
        // a place is given up.
        server.serve(path, Reply::hang());
        sprites.push_back(add("1", path + 1, path));
    }
    const auto framesWithoutWaiting = [] {
        for (int i = 0; i < 3; ++i) {
            stage::director().compose();
            stage::director().advance(Phone::kFrameSeconds);
        }
    };
    framesWithoutWaiting();
    ASSERT_TRUE(server.waitForRequests(5));
    // Vector and scene both own the sprite. The exchange takes the vector's reference and drops it
    // at the end of the statement, so the sprite is destroyed here and not just taken out of the
    // scene.
    std::exchange(sprites[0], nullptr)->removeFromParent();
    framesWithoutWaiting();
    ASSERT_TRUE(server.waitForRequests(6));
    // Six sprites are left for five places: /6 moves up and /7 keeps waiting.
    EXPECT_THAT(server.requests(), UnorderedElementsAre("/1", "/2", "/3", "/4", "/5", "/6"));
    sprites.clear();
    scene.removeAllChildren();
}

TEST(TileMap, CountsRowsAlongTheWidthAndSharesDuplicatedTiles) {
    Data::Map floor{12, "", 4096, 3000, 256};
    floor.tileVersion = "r5";
    floor.duplicatedTileIds = {"0/0", "0/10"};
    const RefPtr<TileMap> map = TileMap::create(TileLayout::of(floor, "tiles/", 2).value());
    // A tile of 256 pixels has 128 points at scale 2. The width gives 4096 / 256 = 16 rows, the
    // height 3000 / 256 = 11.7, cut to 11 columns: 11 x 128 = 1408 wide and 16 x 128 = 2048 high.
    EXPECT_EQ(map->getContentSize(), (stage::Size{1408, 2048}));

    const auto& bottomLeft = dynamic_cast<URLSprite&>(*map->getChildren().front());
    const auto& topRight = dynamic_cast<URLSprite&>(*map->getChildren().back());
    EXPECT_EQ(bottomLeft.getURL(), "tiles/12/0/r5/4/15/0.png");
    EXPECT_EQ(bottomLeft.getTextureKey(), "maps/12/15/0.png");
    // Row 0 is at the top, so this is tile 0/10. It is listed as a duplicate along with 0/0 and
    // uses that tile's key. Its place is 10 x 128 = 1280 and 15 x 128 = 1920.
    EXPECT_EQ(topRight.getTextureKey(), "maps/12/0/0.png");
    EXPECT_EQ(topRight.getPosition(), stage::Vec2(1280, 1920));
}

}  // namespace
}  // namespace LUM::test
