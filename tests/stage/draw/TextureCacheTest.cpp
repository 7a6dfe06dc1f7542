/*
 * Checks that a texture cache reads an image once, shares it among all who wait for it and forgets
 * it on removal. The fixture writes tile.png, 4 pixels wide, into a temporary folder that is also
 * the search path. Tests overwrite it with an image 8 pixels wide, so the width of a texture tells
 * which content it was read from. Completions run inside finishJobs, and record() collects what
 * they deliver, in order.
 */
#include <gmock/gmock.h>

#include "stage/draw/TextureCache.h"
#include "stage/services/Files.h"
#include "support/LogRecorder.h"
#include "support/stage/Jobs.h"
#include "support/stage/TempFolder.h"
#include "support/stage/TestImages.h"

namespace stage {
namespace {

using LUM::test::finishJobs;
using testing::ElementsAre;

/// Images are told apart by their width.
class TextureCaching : public testing::Test {
protected:
    TextureCaching() { files().setSearchPaths({folder.path()}); }

    static std::string png(int width) { return LUM::test::pngOf(LUM::test::plainImage(width, 1, color::kRed)); }
    static int widthOf(const RefPtr<Texture>& texture) { return texture ? texture->getPixelSize().width : 0; }

    TextureCache::Completion record() {
        return [this](const RefPtr<Texture>& texture) { delivered.push_back(texture); };
    }

    LUM::test::LogRecorder log;
    LUM::test::TempFolder folder;
    // The initializer writes through folder, so folder must be declared before path.
    std::string path = folder.write("tile.png", png(4));
    TextureCache cache;
    std::vector<RefPtr<Texture>> delivered;
};

TEST_F(TextureCaching, ANameIsReadOnceUntilItIsRemoved) {
    const RefPtr<Texture> first = cache.get("tile.png");
    folder.write("tile.png", png(8));
    EXPECT_EQ(cache.get("tile.png").get(), first.get());

    cache.remove(first);
    // A count of 1 means that only the test's own reference is left and the cache has let go.
    EXPECT_EQ(first->referenceCount(), 1);
    EXPECT_EQ(widthOf(cache.get("tile.png")), 8);

    cache.removeAll();
    EXPECT_FALSE(cache.find("tile.png"));
}

TEST_F(TextureCaching, AllWhoWaitForAPathGetOneTextureExceptThoseWhoCancel) {
    std::vector<Job> jobs;
    for (int i = 0; i < 5; ++i) jobs.push_back(cache.load(path, record()));
    jobs.front().cancel();
    finishJobs();
    ASSERT_EQ(delivered.size(), 4U);

    // With the file gone, only the cache can answer. Even so the completion waits for finishJobs,
    // which is why the count is still 4 right after the call.
    removeFile(path);
    const Job late = cache.load(path, record());
    EXPECT_EQ(delivered.size(), 4U);
    finishJobs();
    ASSERT_EQ(delivered.size(), 5U);
    EXPECT_EQ(widthOf(cache.find(path)), 4);
    for (const auto& texture : delivered) EXPECT_EQ(texture.get(), cache.find(path).get());
}

TEST_F(TextureCaching, AFailureCompletesWithNullAndIsNotRemembered) {
    folder.write("tile.png", "<html>Not found</html>");
    const Job jobs[] = {cache.load(path, record()), cache.load(path, record())};
    finishJobs();
    EXPECT_THAT(delivered, ElementsAre(testing::IsFalse(), testing::IsFalse()));
    // Two callers waited but there is one error, because they shared a single read.
    EXPECT_EQ(log.errors().size(), 1U);

    folder.write("tile.png", png(8));
    const Job again = cache.load(path, record());
    finishJobs();
    EXPECT_EQ(widthOf(delivered.back()), 8);
}

TEST_F(TextureCaching, AFileRewrittenDuringALoadIsReadAfreshOnceItsKeyIsRemoved) {
    const Job stale = cache.load(path, record());
    // The old content, 4 wide, has been read by now but not yet delivered. Removing the key at
    // this point must keep the stale result out of the cache, though its caller still receives it.
    ASSERT_TRUE(waitForFinishedJob(LUM::test::kPatience));
    folder.write("tile.png", png(8));
    cache.remove(path);

    const Job fresh = cache.load(path, record());
    finishJobs();
    ASSERT_EQ(delivered.size(), 2U);
    EXPECT_EQ(widthOf(delivered[0]), 4);
    EXPECT_EQ(widthOf(delivered[1]), 8);
    EXPECT_EQ(widthOf(cache.find(path)), 8);
}

TEST_F(TextureCaching, ALoadThatIsCancelledOrOutlivesRemoveAllLeavesNothingBehind) {
    const std::size_t before = Texture::usage().count;
    const Job outliving = cache.decode("url", png(2), record());
    cache.removeAll();
    cache.load(path, record()).cancel();
    finishJobs();
    ASSERT_EQ(delivered.size(), 1U);
    EXPECT_EQ(widthOf(delivered[0]), 2);

    // The recorded reference has to go before the count is compared, or the texture would still be
    // in use.
    delivered.clear();
    EXPECT_EQ(Texture::usage().count, before);
}

}  // namespace
}  // namespace stage
