/*
 * Follows a share link both ways: place data is written as parameters, encoded and put behind the
 * schema of the handler's view, then a received link is decoded, checked and turned into a call to
 * the host and an analytics event. The manager splits and decodes the link, and the handler
 * decides whether the view name is its own and opens the place. handleSharingPath takes the part
 * that begins with the view name, while handleSharingUrl first finds the schema in a longer text.
 * Both report failure by returning false.
 */
#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "navigation/share/MapViewDeepLinkHandler.h"
#include "navigation/share/ShareCoordinateInfo.h"
#include "navigation/share/ShareLocationManager.h"
#include "navigation/share/SharePOIInfo.h"
#include "support/LogRecorder.h"
#include "support/RecordingHost.h"

namespace LUM::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class ShareLink : public testing::Test {
protected:
    // The manager gets a plain pointer. The handler is declared before the manager, so it is
    // destroyed after it.
    ShareLink() { manager.setDeepLinkHandler(&handler); }

    // Builds the form that handleSharingPath takes, without the leading "wayfinding/".
    std::string pathWith(const std::string& params) { return "overview?" + host.encrypt(params); }

    RecordingHost host;
    int linksHandled = 0;
    MapViewDeepLinkHandler handler{DeepLinkTargetView::Overview};
    ShareLocationManager manager{[this] { ++linksHandled; }};
};

TEST_F(ShareLink, IsTheSchemaAndTheEncryptedParameters) {
    const auto link = [&](const char* params) { return "wayfinding/" + pathWith(params); };
    EXPECT_EQ(manager.getSharingPath(SharePOIInfo("42")), link("poiId=42&type=poi"));
    EXPECT_EQ(manager.getSharingPath(ShareCoordinateInfo(12.5, 300, 2)),
              link("x=12.5&y=300&floorId=2&type=coordinate"));
    // Coordinates are written with six significant digits, so 123.45678 becomes 123.457.
    EXPECT_EQ(manager.getSharingFullUrl("app://", ShareCoordinateInfo(123.45678f, 0.1f, -1)),
              "app://" + link("x=123.457&y=0.1&floorId=-1&type=coordinate"));
    EXPECT_EQ(SharePOIInfo("42").getShareMessage(), "QELMAP_SHARE_TEXT");
}

// An id read through a float would turn 16777217 into 16777216 and report the other shop, on level
// 1. An unknown id is still opened, with level -1 and position 0, 0 in the event.
TEST_F(ShareLink, OpensThePlaceThatItNames) {
    // 16777217 is the first integer that a float cannot hold.
    ASSERT_TRUE(DataManager::getInstance()->parseJson(R"({"pois": [
        {"id": 16777216, "map_id": 1, "x": 1, "y": 1}, {"id": 16777217, "map_id": 3, "x": 10.5, "y": 20}]})"));
    const struct {
        const char* params;
        const char* call;
        std::string event;
    } cases[] = {
        {"poiId=16777217&type=poi", "overviewWithPOI 16777217",
         "Dest_level=3, Dest_x=10.5, Dest_y=20, Destination=16777217"},
        {"poiId=5&type=poi", "overviewWithPOI 5", "Dest_level=-1, Dest_x=0, Dest_y=0, Destination=5"},
        {"x=12.5&y=300&floorId=2&type=coordinate", "overviewWithLocation 12.5 300 2",
         "Dest_level=2, Dest_x=12.5, Dest_y=300"},
        {"x=0&y=-2abc&floorId=0&poiId=5&type=POI", "overviewWithLocation 0 -2 0", "Dest_level=0, Dest_x=0, Dest_y=-2"},
        {"x=1&y=2&floorId=1e+06", "overviewWithLocation 1 2 1e+06", "Dest_level=1000000, Dest_x=1, Dest_y=2"},
    };
    for (const auto& [params, call, event] : cases) {
        EXPECT_TRUE(manager.handleSharingPath(pathWith(params))) << params;
        EXPECT_THAT(host.takeCalls(), ElementsAre(call));
        EXPECT_THAT(host.takeEvents(), ElementsAre("Wayrex > Select Dest {" + event + ", Method=Shared_link}"));
    }
}

// Text events look the same for the number 3 and the string "3", so this recorder keeps the typed
// values.
TEST_F(ShareLink, ReportsTheLevelAsANumberOnlyForAPointOfInterest) {
    struct : Analytics {
        void logEvent(const std::string&, const AnalyticsParameters& parameters) override {
            levels.push_back(parameters.at("Dest_level"));
        }
        std::vector<AnalyticsValue> levels;
    } recorder;
    setAnalytics(&recorder);
    manager.handleSharingPath(pathWith("poiId=5&type=poi"));
    manager.handleSharingPath(pathWith("x=1&y=2&floorId=3"));
    EXPECT_EQ(recorder.levels, (std::vector<AnalyticsValue>{-1, "3"}));
}

// With six significant digits this floor would be written as 1.23457e+06 and lose its last digit.
// The comma in the expected text makes sure that the number ends where it should.
TEST_F(ShareLink, KeepsEveryDigitOfAFloorId) {
    EXPECT_TRUE(manager.handleSharingUrl(manager.getSharingPath(ShareCoordinateInfo(1, 2, 1234567))));
    EXPECT_THAT(host.takeEvents(), ElementsAre(HasSubstr("Dest_level=1234567,")));
}

// 777 marks the contents of each link, and no log line may contain it. The list covers a missing
// or unreadable parameter part, a schema prefix where only the view name belongs, missing or empty
// members, and numbers that do not fit: 1e39 is beyond a float, and 2147483648 is one more than a
// 32-bit int holds.
TEST_F(ShareLink, ABadOneIsLoggedWithoutItsContentsAndOpensNothing) {
    const std::string paths[] = {
        "overview",
        "overview?",
        "overview?777",
        "wayfinding/" + pathWith("poiId=777&type=poi"),
        pathWith("777"),
        pathWith("x=777&y=2&floorId=3&type=poi"),
        pathWith("poiId=&type=poi"),
        pathWith("y=777&floorId=3&type=coordinate"),
        pathWith("x=777&floorId=3&type=coordinate"),
        pathWith("x=777&y=2&type=coordinate"),
        pathWith("x=777&y=north&floorId=3"),
        pathWith("x=777&y=nan&floorId=3"),
        pathWith("x=-inf&y=777&floorId=3"),
        pathWith("x=1e39&y=777&floorId=3"),
        pathWith("x=777&y=2&floorId=2147483648"),
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // A new recorder for each path, so that exactly one error is counted per link.
        const LogRecorder log;
        EXPECT_FALSE(manager.handleSharingPath(path));
        EXPECT_THAT(log.errors(), ElementsAre(Not(HasSubstr("777"))));
        EXPECT_THAT(log.otherLines(), Each(Not(HasSubstr("777"))));
        EXPECT_THAT(host.takeCalls(), IsEmpty());
        EXPECT_THAT(host.takeEvents(), IsEmpty());
    }
}

// The callback depends on the parameters and not on the outcome: a link for an unknown view still
// counts.
TEST_F(ShareLink, CountsAsBeingHandledOnceItHasParameters) {
    const LogRecorder log;
    manager.handleSharingPath("overview?");
    EXPECT_EQ(linksHandled, 0);
    manager.handleSharingPath("elsewhere?" + host.encrypt("poiId=5&type=poi"));
    EXPECT_EQ(linksHandled, 1);
}

TEST_F(ShareLink, IsFoundInAWholeUrl) {
    // The last prefix already contains "wayfinding/overview" as the beginning of a longer word, so
    // stopping at the first place where the schema's letters occur would pick the wrong spot.
    for (const char* prefix : {"", "app://", "https://example.com/wayfinding/overviews/open?link="}) {
        EXPECT_TRUE(manager.handleSharingUrl(manager.getSharingFullUrl(prefix, SharePOIInfo("42")))) << prefix;
        EXPECT_THAT(host.takeCalls(), ElementsAre("overviewWithPOI 42"));
    }
    const LogRecorder log;
    EXPECT_FALSE(manager.handleSharingUrl("app://" + pathWith("poiId=42&type=poi")));
    EXPECT_THAT(log.errors(), SizeIs(1));
}

// Without a host nothing can be encoded, and the link ends after its question mark. Without a
// handler there is no schema either, so the whole path is empty.
TEST_F(ShareLink, NeedsAHostAndAHandler) {
    const LogRecorder log;
    const std::string path = pathWith("poiId=42&type=poi");
    setHostServices(nullptr);
    EXPECT_EQ(manager.getSharingPath(SharePOIInfo("42")), "wayfinding/overview?");
    EXPECT_FALSE(manager.handleSharingPath(path));

    setHostServices(&host);
    manager.setDeepLinkHandler(nullptr);
    EXPECT_EQ(manager.getSharingPath(SharePOIInfo("42")), "");
    EXPECT_FALSE(manager.handleSharingPath(path));
    EXPECT_FALSE(manager.handleSharingUrl("wayfinding/" + path));
}

// Only the first question mark and the first equals sign of a pair split the text. A name without
// an equals sign takes the value before it when another pair follows, so b becomes "1" in
// "a=1&b&c=3"; at the end of the text it is dropped. The last of two equal names wins, and spaces
// and %20 stay as they are.
TEST(ShareParams, AreSplitWithoutUnescaping) {
    EXPECT_EQ(ShareLocationManager::getParamString("overview?abc?d"), "abc?d");
    const struct {
        const char* text;
        ShareParams params;
    } cases[] = {
        {"a=1&b&c=3", {{"a", "1"}, {"b", "1"}, {"c", "3"}}},
        {"a=1&b", {{"a", "1"}}},
        {"a=1&", {{"a", "1"}}},
        {"&a=1", {{"", ""}, {"a", "1"}}},
        {"a=1&a=2", {{"a", "2"}}},
        {"a=b=c& d=%20", {{"a", "b=c"}, {" d", "%20"}}},
        {"a", {}},
        {"", {}},
    };
    for (const auto& [text, params] : cases) EXPECT_EQ(ShareLocationManager::getParams(text), params) << text;
}

// View 5 has no name of its own: its schema falls back to maphome, yet its handler refuses that
// name. Only Overview results in a call to the host, although the other two named views also
// accept their link.
TEST(DeepLink, AHandlerTakesOnlyTheNameOfItsOwnView) {
    const LogRecorder log;
    const struct {
        DeepLinkTargetView view;
        std::string name;
        bool taken;
    } cases[] = {
        {DeepLinkTargetView::Overview, "overview", true},
        {DeepLinkTargetView::NavigationView, "navigationview", true},
        {DeepLinkTargetView::MapHome, "maphome", true},
        {DeepLinkTargetView{5}, "maphome", false},
    };
    const ShareParams params{{"poiId", "1"}};
    for (const auto& [view, name, taken] : cases) {
        RecordingHost host;
        MapViewDeepLinkHandler handler(view);
        EXPECT_EQ(handler.getSchema(), "wayfinding/" + name);
        EXPECT_FALSE(handler.handleDeepLink(name + "/", params, "poi"));
        EXPECT_EQ(handler.handleDeepLink(name, params, "poi"), taken) << name;
        EXPECT_THAT(host.takeCalls(), SizeIs(view == DeepLinkTargetView::Overview ? 1 : 0));
    }
}

// The exact strings pin the format as standard Base64; another format would leave links that are
// already shared unreadable.
TEST(Encryptor, IsBase64AndLogsWhatIsNot) {
    const LogRecorder log;
    const Encryptor encryptor;
    EXPECT_EQ(encryptor.encrypt("foo"), "Zm9v");
    EXPECT_EQ(encryptor.decrypt("Zm9v"), "foo");
    EXPECT_EQ(encryptor.decrypt("!"), "");
    EXPECT_THAT(log.errors(), SizeIs(1));
}

}  // namespace
}  // namespace LUM::test
