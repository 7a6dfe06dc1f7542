/*
 * Loads small venues into the one shared DataManager and checks what replaces what, who is told
 * about it and which record a lookup picks. A load that succeeds swaps in the new records and
 * route graph before the listeners run; one that fails leaves both alone and logs an error. The
 * manager outlives each test, so tests load the data they rely on and listeners unregister when
 * they go out of scope.
 */
#include <functional>

#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "route/VertexMap.h"
#include "support/LogRecorder.h"
#include "support/Venue.h"

namespace LUM::test {
namespace {

using namespace testing;

DataManager& data() {
    return *DataManager::getInstance();
}

// Ties a registration to a scope: the manager holds a plain pointer, so a listener that stayed
// registered after its test would be called through a dangling address.
class Listener final : public DataRefreshListener {
public:
    explicit Listener(std::function<void()> action) : action_(std::move(action)) { data().addRefreshListener(this); }
    ~Listener() { data().removeRefreshListener(this); }

    void onDataUpdated() override { action_(); }

private:
    std::function<void()> action_;
};

// Null becomes -1, so a failed lookup shows up as a wrong id and not as a crash.
template <typename Record>
int idOf(const Record* record) {
    return record ? record->getId() : -1;
}

TEST(DataManager, ListenersFindTheVenueAndItsGraphInPlace) {
    std::string route;
    // The route is searched inside the callback, which proves that the new graph is already in
    // place when listeners are told.
    const Listener listener([&] {
        EXPECT_TRUE(data().loaded());
        route = letters(data().vertexMap()->searchPath('A', 'C', 1));
    });
    EXPECT_TRUE(data().parseJson(Venue{}.floor("A--B--C").json()));
    EXPECT_EQ(route, "ABC");
    EXPECT_TRUE(data().venueDocument().HasMember("nodes"));
}

TEST(DataManager, AnEmptyDocumentReplacesTheVenue) {
    for (const char* empty : {"", "{}"}) {
        data().parseJson(Venue{}.floor("A--B").json());
        EXPECT_TRUE(data().parseJson(empty));
        EXPECT_THAT(data().paths(), IsEmpty());
        EXPECT_EQ(data().mapScale(), 0);
        // Defaults are not all zero: a venue that says nothing has scale 0 but three search paths.
        EXPECT_EQ(data().numSearchPaths(), 3);
        EXPECT_EQ(data().findNode('A'), nullptr);
        EXPECT_EQ(data().vertexMap()->getVertexByID('A'), nullptr);
    }
}

TEST(DataManager, AnUnreadableVenueChangesNothing) {
    const LogRecorder log;
    int calls = 0;
    const Listener listener([&] { ++calls; });
    // An earlier test may have loaded a venue already, so the flag is compared with its previous
    // value and not with false.
    const bool loadedBefore = data().loaded();
    EXPECT_FALSE(data().parseJson("<html>"));
    EXPECT_EQ(data().loaded(), loadedBefore);

    data().parseJson(Venue{}.floor("A--B").json());
    const auto graph = data().vertexMap();
    EXPECT_FALSE(data().parseJson(R"({"nodes":[)"));
    // This is valid JSON, but the root has to be an object.
    EXPECT_FALSE(data().parseJson("[]"));
    EXPECT_THAT(data().nodes(), SizeIs(2));
    EXPECT_TRUE(data().venueDocument().HasMember("nodes"));
    EXPECT_EQ(data().vertexMap(), graph);
    // Only the good load in the middle notifies; each of the three refused ones logs an error
    // instead.
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(log.errors(), SizeIs(3));
}

TEST(DataManager, NoDepthOfNestingOverflowsTheStack) {
    const LogRecorder log;
    // A parser that recursed once per bracket would run out of stack at this depth. The loop
    // covers a complete text, one that ends while all its arrays are open, and the replacement of
    // a deep document by a small one.
    constexpr std::size_t kDepth = 300'000;
    const std::string unclosed = R"({"maps":)" + std::string(kDepth, '[');
    const std::string closed = unclosed + std::string(kDepth, ']') + "}";
    for (const auto load :
         {&DataManager::parseJson, &DataManager::parseCouponJson, &DataManager::setGiftBoxJsonString}) {
        EXPECT_TRUE((data().*load)(closed));
        EXPECT_FALSE((data().*load)(unclosed));
        EXPECT_TRUE((data().*load)("{}"));
    }
}

TEST(DataManager, AReplacedGraphLivesOnlyAsLongAsItsRoutes) {
    const std::function<void()> replacements[] = {[] { data().reloadNodesAndPaths(); }, [] { data().parseJson("{}"); }};
    for (const auto& replaceGraph : replacements) {
        data().parseJson(Venue{}.floor("A--B").json());
        // The weak pointer watches the graph without keeping it alive. After the replacement the
        // route is the last owner, so its letters can still be read, and clearing the route must
        // free the graph.
        const std::weak_ptr<VertexMap> graph = data().vertexMap();
        PathResult route = data().vertexMap()->searchPath('A', 'B', 1);
        replaceGraph();
        EXPECT_EQ(letters(route), "AB");
        route = {};
        EXPECT_TRUE(graph.expired());
    }
}

TEST(DataManager, ListenersAreCalledOncePerRegistrationInOrder) {
    std::string calls;
    Listener a([&] { calls += 'a'; });
    const Listener b([&] { calls += 'b'; });
    // The second registration of a goes behind b, hence "aba".
    data().addRefreshListener(&a);
    data().parseJson("{}");
    EXPECT_EQ(std::exchange(calls, ""), "aba");

    // One removal takes out both registrations of a.
    data().removeRefreshListener(&a);
    data().parseJson("{}");
    EXPECT_EQ(std::exchange(calls, ""), "b");

    // These three calls run while b is still registered, so the empty result shows that only
    // parseJson notifies. The listeners are removed before the last load for the same reason.
    data().reloadNodesAndPaths();
    data().parseCouponJson("{}");
    data().setGiftBoxJsonString("{}");
    data().removeAllRefreshListener();
    data().parseJson("{}");
    EXPECT_EQ(calls, "");
}

TEST(DataManager, AListenerMayChangeTheListenersAndLoadAgain) {
    std::string calls;
    std::unique_ptr<Listener> doomed;
    std::unique_ptr<Listener> late;
    // The outer load calls first, which adds late, destroys doomed and loads again. The inner load
    // calls first and late, giving "ffl" so far. Back in the outer round doomed is skipped because
    // it is gone, and late is not called because it joined after that round began.
    const Listener first([&] {
        calls += 'f';
        // Without this stop the nested load would start another one, and so on without end.
        if (late) return;
        late = std::make_unique<Listener>([&] { calls += 'l'; });
        doomed.reset();
        data().parseJson(R"({"map_scale":2})");
    });
    doomed = std::make_unique<Listener>([&] { calls += 'd'; });
    data().parseJson(R"({"map_scale":1})");
    EXPECT_EQ(calls, "ffl");
    EXPECT_EQ(data().mapScale(), 2);
}

TEST(DataManager, LookupsByIdFindTheFirstRecord) {
    data().parseJson(R"({"maps":[{"id":2},{"id":1,"name":"first"},{"id":1}],"nodes":[{"id":5,"x":1},{"id":5}],
        "pois":[{"id":6},{"id":7,"type":1},{"id":7}],
        "path_types":[{"id":3,"message":[{"language_id":1,"content":"Down"}]},{"id":3}]})");
    // Comparing addresses tells the first of two records with the same id from the second.
    EXPECT_EQ(data().findMap(1), &data().maps()[1]);
    EXPECT_EQ(data().findNode(5), &data().nodes()[0]);
    EXPECT_EQ(data().findPoi(7), &data().pois()[1]);
    // No POI has the id 1; the 1 in the data is a type and must not match.
    EXPECT_EQ(data().findPoi(1), nullptr);
    EXPECT_EQ(data().getPathTypeById(3).getMessage(1), "Down");
    // An unknown path type comes back as a blank record with id 0, not as null.
    EXPECT_EQ(data().getPathTypeById(4).getId(), 0);
}

TEST(DataManager, PromotionLookupsFindTheLastMatch) {
    data().parseJson(R"({
        "devices":[{"major_no":1,"device_group_id":8},{"major_no":1,"device_group_id":9},{"major_no":2}],
        "promotions":[{"id":1,"device_group_id":9,"reference_id":5},{"id":2,"device_group_id":9},
                      {"id":3,"device_group_id":8,"reference_id":5},{"id":1}]})");
    EXPECT_EQ(data().findPromotionByPromotionID(1), &data().promotions().back());
    EXPECT_EQ(idOf(data().findPromotionByPOIID(5)), 3);
    // Major number 1 belongs to two devices, and the last one gives group 9. Promotions 1 and 2
    // carry that group, and again the last one wins. Taking the first device would lead to group 8
    // and promotion 3.
    EXPECT_EQ(idOf(data().findPromotionByDeviceID(1)), 2);
    // The device and the last promotion both lack a group and so both read 0, which must not pair
    // them.
    EXPECT_EQ(data().findPromotionByDeviceID(2), nullptr) << "group 0 is no group";
    EXPECT_EQ(data().findPromotionByDeviceID(3), nullptr);
}

TEST(DataManager, RecordsLookTheirRelativesUp) {
    data().parseJson(R"({"pois":[{"id":4,"map_id":2},{"id":5,"map_id":1}],
        "devices":[{"id":1,"map_id":1,"map_device_type_id":6},{"id":2,"map_id":2},{"id":3,"map_id":1}],
        "uuids":[{"id":1,"content":"one"},{"id":0,"content":"zero"}],"map_device_types":[{"id":6,"threshold":-70}]})");
    // A bare record that holds nothing but its id is enough, since relatives are looked up in the
    // shared manager.
    const auto devices = Data::Map{1}.getDevices();
    ASSERT_THAT(devices, ElementsAre(Field(&Data::Device::id, 1), Field(&Data::Device::id, 3)));
    EXPECT_THAT(Data::Map{1}.getPOIs(), ElementsAre(Field(&Data::POI::id, 5)));
    // The device JSON names no UUID, and here, unlike with groups, 0 is an ordinary id that can
    // match.
    EXPECT_EQ(devices[0].getUUIDString(), "zero");
    EXPECT_THAT(devices[0].getType(), FieldsAre(6, -70));

    // The copied devices outlive their venue, but their relatives are searched for at each call
    // and are now gone.
    data().parseJson("{}");
    EXPECT_EQ(devices[0].getUUIDString(), "");
    EXPECT_THAT(devices[0].getType(), FieldsAre(0, 0));
}

}  // namespace
}  // namespace LUM::test
