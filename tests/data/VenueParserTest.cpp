/*
 * Checks how venue JSON becomes a VenueData. A test hands a small literal document to venueOf,
 * which runs it through parseJsonDocument and readVenue, and then compares the resulting structs
 * field by field. Together the tests fix the defaults that stand in for missing or ill-typed
 * members, and which record or text wins when ids repeat.
 */
#include <tuple>

#include <gmock/gmock.h>

#include "data/JsonDocument.h"
#include "data/VenueParser.h"

namespace LUM::test {
namespace {

using namespace testing;
using Data::LocalizedText;

VenueData venueOf(const std::string& json) {
    return readVenue(parseJsonDocument(json, "venue").value());
}

auto english(const char* text) {
    return LocalizedText{{1, text}};
}

TEST(VenueParser, ReadsSettingsAndFloors) {
    const VenueData venue = venueOf(R"({"map_scale":1.5,"map_direction":2.5,"tile_url_prefix":"t/",
        "map_num_search_paths":0,"map_default_zoom":3.5,
        "maps":[{"id":1,"name":"G","width":2,"height":3,"tile_size":4,"background_color":"#fff000","zoom_max":5.5,
                 "zoom_min":6.5,"duplicated_tile_ids":["a",1],"updated_at":"u","tile_version":"v","static_map":true,
                 "zoom_default":7.5,"default_location_x":8,"default_location_y":9},
                {"default":true}]})");
    EXPECT_EQ(
        std::tie(venue.mapScale, venue.mapDirection, venue.tileUrlPrefix, venue.numSearchPaths, venue.mapDefaultZoom),
        std::make_tuple(1.5, 2.5, "t/", 0, 3.5));
    // FieldsAre matches by position, so adding or moving a member of the struct breaks this list.
    // The number among the tile ids reads as an empty string but keeps its place, and a missing
    // "updated_at" reads as "Nil".
    EXPECT_THAT(venue.maps,
                ElementsAre(FieldsAre(1, "G", 2, 3, 4, "#fff000", 5.5, 6.5, ElementsAre("a", ""), "u", "v", true, false,
                                      7.5, 8, 9),
                            FieldsAre(0, "", 0, 0, 0, "#000000", 0, 0, IsEmpty(), "Nil", "", false, true, 0, 0, 0)));
}

TEST(VenueParser, ReadsTheNetwork) {
    const VenueData venue = venueOf(R"({"nodes":[{"id":1,"map_id":2,"poi_ids":[3,"4"],"x":5,"y":6,"z":7,"status":8}],
        "paths":[{"id":1,"path_type_id":2,"start_node_id":3,"end_node_id":4,"directed":false,"computed_distance":0.1,
                  "computed_duration":0.2,"duration_reverse":12.5,"out_door":true,
                  "time_slots":[{"days_of_week":[1,2],"group_of_date":[3],"starts_at":"07:00","ends_at":"08:00"}]},
                 "no object"]})");
    // The string "4" is not converted to a number and reads as 0. The node's last field, its
    // paths, is empty because the path starts at node 3, which the document does not have.
    EXPECT_THAT(venue.network->nodes, ElementsAre(FieldsAre(1, 2, ElementsAre(3, 0), 5, 6, 7, 8, IsEmpty())));
    // An entry that is no object still yields a record of defaults, with distance and duration 1.
    // The fifth value is true for both records, even where "directed" is false. This is an ASSERT
    // because the next lines index into the list.
    ASSERT_THAT(venue.network->paths, ElementsAre(FieldsAre(1, 2, 3, 4, true, 0.1F, 0.2F, 12.5, true, SizeIs(1)),
                                                  FieldsAre(0, 0, 0, 0, true, 1, 1, 0, false, IsEmpty())));
    const Data::TimeSlot& slot = venue.network->paths[0].getTimeSlots()[0];
    // std::tie takes lvalues only, so these getters have to return references.
    EXPECT_THAT(std::tie(slot.getDayOfWeek(), slot.getGroupOfDates(), slot.getStartsAt(), slot.getEndsAt()),
                FieldsAre(ElementsAre(1, 2), ElementsAre(3), "07:00", "08:00"));
}

TEST(VenueParser, APathGoesToTheFirstNodeWithItsStartId) {
    const VenueData venue = venueOf(R"({"nodes":[{"id":1},{"id":2},{"id":1}],
        "paths":[{"id":10,"start_node_id":1},{"id":11,"start_node_id":2},{"id":12,"start_node_id":9},
                 {"id":13,"start_node_id":1}]})");
    std::vector<std::vector<int>> pathIds;
    for (const Data::Node& node : venue.network->nodes) {
        pathIds.emplace_back();
        for (const Data::Path& path : node.getPaths()) pathIds.back().push_back(path.getId());
    }
    // The first and third node share id 1: paths 10 and 13 both go to the first and the third
    // stays empty. Path 12 starts at 9, which no node has, so it is in no list.
    EXPECT_EQ(pathIds, (std::vector<std::vector<int>>{{10, 13}, {11}, {}}));
    // Path 12 is still kept in the network's own list.
    EXPECT_THAT(venue.network->paths, SizeIs(4));
}

TEST(VenueParser, ReadsWhatLiesOnTheFloors) {
    const VenueData venue = venueOf(R"({
        "pois":[{"id":1,"map_id":2,"name":[{"language_id":1,"content":"n"}],
                 "location":[{"language_id":1,"content":"l"}],"x":3,"y":4,"z":5,"map_lat":6,"map_lng":7,
                 "map_zoom_min":8,"map_zoom_max":9,"poi_category_ids":[10,99],"z_index":11,"marker_image":"m",
                 "image":"i","not_covered":true,"last_step_message":[{"language_id":1,"content":"s"}],
                 "node_ids":[12,13],"poi_sub_cat_link":"k","type":14,"poi_sub_cat_id":15}],
        "markers":[{"id":1,"map_id":2,"x":3,"y":4,"z":5,"map_zoom_min":6,"map_zoom_max":7,"z_index":8,
                    "content":[{"language_id":1,"content":"c"}],"images":[{"language_id":1,"content":"i"}],
                    "responsive":true,"status":false},
                   {"status":0}],
        "promotions":[{"id":1,"device_group_id":2,"promotion_type":3,"reference_type":"r","reference_id":4,
                       "message":[{"language_id":1,"content":"m"}],"details":[{"language_id":1,"content":"d"}],
                       "banner_icon":"b","pin_image":"p"}],
        "devices":[{"id":1,"map_id":2,"device_group_id":3,"x":4,"y":5,"z":6,"map_device_type_id":7,"major_no":8,
                    "device_name":"d","status":9}]})");
    const Data::POI& poi = venue.pois.at(0);
    EXPECT_THAT(std::tie(poi.id, poi.mapId, poi.x, poi.y, poi.z, poi.mapLat, poi.mapLng, poi.mapZoomMin, poi.mapZoomMax,
                         poi.poiCategoryId, poi.zIndex, poi.nodeIds, poi.type, poi.poiSubCatId),
                FieldsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, ElementsAre(12, 13), 14, 15));
    EXPECT_THAT(std::tie(poi.name, poi.location, poi.markerImage, poi.image, poi.notCovered, poi.lastStepMessage,
                         poi.poiSubCatLink),
                FieldsAre(english("n"), english("l"), "m", "i", true, english("s"), "k"));
    // The second marker gives its status as the number 0, which is no boolean, so the default of
    // true holds; a real false is read as such.
    EXPECT_THAT(venue.markers, ElementsAre(FieldsAre(1, 2, 3, 4, 5, 6, 7, 8, english("c"), english("i"), true, false),
                                           Property(&Data::Marker::getStatus, true)));
    EXPECT_THAT(venue.promotions, ElementsAre(FieldsAre(1, 2, 3, "r", 4, english("m"), english("d"), "b", "p")));
    // The 0 before "d" belongs to a field that no member of this document fills.
    EXPECT_THAT(venue.devices, ElementsAre(FieldsAre(1, 2, 3, 4, 5, 6, 7, 8, 0, "d", 9)));
}

TEST(VenueParser, TheFirstRecordOfAnIdAndTheLastTextOfALanguageWin) {
    const VenueData venue = venueOf(R"({
        "poi_categories":[{"id":4,"name":[{"language_id":1,"content":"n"}],"image":"i","map_image":"m"},{"id":4}],
        "step_messages":[{"id":9,"message":[{"language_id":1,"content":"first"}]},{"id":9}],
        "custom_step_messages":[{"id":1,"paths":[2,3],"message":[
            {"language_id":1,"content":"A"},{"language_id":2,"content":"B"},{"language_id":1,"content":"C"},
            {"language_id":2,"content":null},{"language_id":3},{"content":"D"}]}]})");
    EXPECT_THAT(venue.poiCategories, ElementsAre(Pair(4, FieldsAre(4, english("n"), "i", "m"))));
    // The second record with id 9 has no message; had it replaced the first, this would be empty.
    EXPECT_EQ(venue.stepMessages.at(9).getMessage(1), "first");
    EXPECT_EQ(venue.stepMessages.at(9).getMessage(2), "");
    // In language 1 "C" replaces "A". In language 2 the null leaves "B" in place, and language 3
    // has no content and so gets no entry. The text without a language goes under 0.
    EXPECT_THAT(venue.customStepMessages,
                ElementsAre(FieldsAre(1, ElementsAre(2, 3), LocalizedText{{0, "D"}, {1, "C"}, {2, "B"}})));
}

TEST(VenueParser, MembersOfTheWrongKindReadAsMissing) {
    const VenueData venue = venueOf(R"({"nodes":{"id":1},"map_num_search_paths":"5",
                                        "pois":[{"name":"plain","poi_category_ids":[]}]})");
    EXPECT_THAT(venue.network->nodes, IsEmpty());
    // A string is not read as a number, so the default of 3 applies, whereas a given 0 is kept, as
    // ReadsSettingsAndFloors shows.
    EXPECT_EQ(venue.numSearchPaths, 3);
    EXPECT_THAT(venue.pois.at(0).getName(), IsEmpty());
    EXPECT_EQ(venue.pois.at(0).getPoiCategoryId(), 0);
}

}  // namespace
}  // namespace LUM::test
