/*
 * Builds a VenueData from the root object of a venue document. readVenue takes the settings first,
 * then passes each array to JsonObject::list with the small reader for its record. These readers
 * look at nothing but their own object, so the lists may be read in any order. The steps after
 * them may not be reordered freely: nodes are indexed before paths are handed to them, and the
 * other indexes and the holiday calendar need their finished lists. Nothing is rejected here; a
 * missing member leaves a fallback in its record.
 */
#include "data/VenueParser.h"

#include <utility>

namespace LUM {
namespace {

constexpr int kDefaultRouteCount = 3;
// Without computed values a path counts as 1 long and 1 in duration, not 0, so that it does not
// look free of cost. The reverse duration has no such default and falls back to 0.
constexpr float kDefaultPathMetres = 1;
constexpr float kDefaultPathSeconds = 1;

Data::Map readMap(JsonObject json) {
    Data::Map map;
    map.id = json.integer("id");
    map.name = json.text("name");
    map.width = json.integer("width");
    map.height = json.integer("height");
    map.tileSize = json.integer("tile_size");
    map.backgroundColor = json.text("background_color", "#000000");
    map.mapZoomMax = json.number("zoom_max");
    map.mapZoomMin = json.number("zoom_min");
    map.duplicatedTileIds = json.texts("duplicated_tile_ids");
    map.updatedAt = json.text("updated_at", "Nil");
    map.tileVersion = json.text("tile_version");
    map.staticMap = json.flag("static_map");
    map.defaultMap = json.flag("default");
    map.mapZoomDefault = json.number("zoom_default");
    map.mapDefaultLocationX = json.integer("default_location_x");
    map.mapDefaultLocationY = json.integer("default_location_y");
    return map;
}

Data::Node readNode(JsonObject json) {
    Data::Node node;
    node.id = json.integer("id");
    node.mapId = json.integer("map_id");
    node.poiIDs = json.integers("poi_ids");
    node.x = json.single("x");
    node.y = json.single("y");
    node.z = json.single("z");
    node.status = json.integer("status");
    return node;
}

Data::TimeSlot readTimeSlot(JsonObject json) {
    // The values are matched by position. The first two are both integer lists and the last two
    // both texts, so a swap within either pair would still compile.
    return {json.integers("days_of_week"), json.integers("group_of_date"), json.text("starts_at"),
            json.text("ends_at")};
}

Data::Path readPath(JsonObject json) {
    Data::Path path;
    path.id = json.integer("id");
    path.pathTypeId = json.integer("path_type_id");
    path.startNodeId = json.integer("start_node_id");
    path.endNodeId = json.integer("end_node_id");
    // Set for every path, whatever the document says. It agrees with giveNodesTheirPaths, which
    // lists a path at its start node and not at its end node.
    path.directed = true;
    path.distance = json.single("computed_distance", kDefaultPathMetres);
    path.duration = json.single("computed_duration", kDefaultPathSeconds);
    path.durationReverse = json.single("duration_reverse");
    path.outDoor = json.flag("out_door");
    path.timeSlots = json.list("time_slots", readTimeSlot);
    return path;
}

Data::Device readDevice(JsonObject json) {
    Data::Device device;
    device.id = json.integer("id");
    device.mapId = json.integer("map_id");
    device.deviceGroupId = json.integer("device_group_id");
    device.x = json.single("x");
    device.y = json.single("y");
    device.z = json.single("z");
    device.typeId = json.integer("map_device_type_id");
    device.major = json.integer("major_no");
    device.name = json.text("device_name");
    device.status = json.integer("status");
    return device;
}

Data::UUID readUuid(JsonObject json) {
    Data::UUID uuid;
    uuid.id = json.integer("id");
    uuid.uuidString = json.text("content");
    return uuid;
}

Data::MapDeviceType readDeviceType(JsonObject json) {
    Data::MapDeviceType type;
    type.id = json.integer("id");
    type.threshold = json.integer("threshold");
    return type;
}

Data::Promotion readPromotion(JsonObject json) {
    Data::Promotion promotion;
    promotion.id = json.integer("id");
    promotion.deviceGroupId = json.integer("device_group_id");
    promotion.promotionType = json.integer("promotion_type");
    promotion.referenceType = json.text("reference_type");
    promotion.referenceId = json.integer("reference_id");
    promotion.message = json.localized("message");
    promotion.detail = json.localized("details");
    promotion.bannerIcon = json.text("banner_icon");
    promotion.pinImage = json.text("pin_image");
    return promotion;
}

Data::DateGroup readDateGroup(JsonObject json) {
    Data::DateGroup group;
    group.id = json.integer("id");
    group.dates = json.texts("dates");
    return group;
}

Data::POI readPoi(JsonObject json) {
    Data::POI poi;
    poi.id = json.integer("id");
    poi.mapId = json.integer("map_id");
    poi.name = json.localized("name");
    poi.location = json.localized("location");
    poi.x = json.single("x");
    poi.y = json.single("y");
    poi.z = json.single("z");
    poi.mapLat = json.single("map_lat");
    poi.mapLng = json.single("map_lng");
    poi.mapZoomMin = json.single("map_zoom_min");
    poi.mapZoomMax = json.single("map_zoom_max");
    // Only the first category is kept: ids 7 and 3 give 7. Without ids the field keeps the default
    // of the record, which is why `front` is guarded.
    if (const auto ids = json.integers("poi_category_ids"); !ids.empty()) poi.poiCategoryId = ids.front();
    poi.zIndex = json.integer("z_index");
    poi.markerImage = json.text("marker_image");
    poi.image = json.text("image");
    poi.notCovered = json.flag("not_covered");
    poi.lastStepMessage = json.localized("last_step_message");
    poi.nodeIds = json.integers("node_ids");
    poi.poiSubCatLink = json.text("poi_sub_cat_link");
    poi.type = json.integer("type");
    poi.poiSubCatId = json.integer("poi_sub_cat_id");
    return poi;
}

Data::PoiCategory readCategory(JsonObject json) {
    Data::PoiCategory category;
    category.id = json.integer("id");
    category.name = json.localized("name");
    category.image = json.text("image");
    category.mapImage = json.text("map_image");
    return category;
}

Data::CustomStepMessage readCustomStepMessage(JsonObject json) {
    Data::CustomStepMessage custom;
    custom.id = json.integer("id");
    custom.paths = json.integers("paths");
    custom.message = json.localized("message");
    return custom;
}

// Serves the record types of which only an id and a localized message are read.
template <typename Record>
Record readMessage(JsonObject json) {
    Record record;
    record.id = json.integer("id");
    record.message = json.localized("message");
    return record;
}

/// The first record with an id wins.
template <typename Record>
std::map<int, Record> byId(std::vector<Record> records) {
    // Records with ids 9, 4, 4 give a table of 4 and 9, in that order, and the second 4 is
    // dropped.
    std::map<int, Record> table;
    for (Record& record : records) {
        // Taken out before the record is moved from, so that the key does not depend on what the
        // move leaves behind.
        const int id = record.id;
        table.try_emplace(id, std::move(record));
    }
    return table;
}

/// Counts first, so that each node's list is allocated once.
void giveNodesTheirPaths(Data::Network& network, const IdIndex& nodeIndex) {
    // Suppose nodes 5 and 8, and paths that start at 8, 5, 8 and 99. Then `starts` points to
    // nodes[1], nodes[0], nodes[1] and nothing, and `counts` is 1, 2. The names are bound by
    // position and by reference, so the writes below reach the caller's network.
    auto& [nodes, paths] = network;
    // These point into `nodes`, so that list must not grow or be reallocated before the last loop
    // is done.
    std::vector<Data::Node*> starts(paths.size());
    std::vector<unsigned> counts(nodes.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        starts[i] = nodeIndex.find(nodes, paths[i].startNodeId);
        // The distance from the first node is the node's position in the list, and so its place in
        // `counts`.
        if (starts[i]) ++counts[starts[i] - nodes.data()];
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i].paths.reserve(counts[i]);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // Going through the paths in list order keeps the document's order within each node. A
        // path whose start node is unknown stays in the network's own list but is given to no
        // node.
        if (starts[i]) starts[i]->paths.push_back(paths[i]);
    }
}

}  // namespace

Data::Marker readMarker(JsonObject json) {
    Data::Marker marker;
    marker.id = json.integer("id");
    marker.mapId = json.integer("map_id");
    marker.x = json.single("x");
    marker.y = json.single("y");
    marker.z = json.single("z");
    marker.mapZoomMin = json.single("map_zoom_min");
    marker.mapZoomMax = json.single("map_zoom_max");
    marker.zIndex = json.integer("z_index");
    marker.content = json.localized("content");
    // Chosen by language like the content: `images` is an array of localized texts, not one text.
    marker.image = json.localized("images");
    marker.responsive = json.flag("responsive");
    // The other flags fall back to false. This one falls back to true, so that a marker is not
    // turned off by leaving it out.
    marker.status = json.flag("status", true);
    return marker;
}

VenueData readVenue(JsonObject root) {
    VenueData venue;
    venue.mapScale = root.number("map_scale");
    venue.mapDirection = root.number("map_direction");
    venue.tileUrlPrefix = root.text("tile_url_prefix");
    venue.numSearchPaths = root.integer("map_num_search_paths", kDefaultRouteCount);
    venue.mapDefaultZoom = root.number("map_default_zoom");

    // Each element gives one record, even if it is not an object: such an element has no members
    // and becomes a record of fallbacks, so the list keeps the length of the array.
    venue.maps = root.list("maps", readMap);
    venue.devices = root.list("devices", readDevice);
    venue.uuids = root.list("uuids", readUuid);
    venue.mapDeviceTypes = root.list("map_device_types", readDeviceType);
    venue.markers = root.list("markers", readMarker);
    venue.promotions = root.list("promotions", readPromotion);
    venue.dateGroups = root.list("date_groups", readDateGroup);
    venue.pois = root.list("pois", readPoi);
    venue.pathTypes = root.list("path_types", readMessage<Data::PathType>);
    venue.poiCategories = byId(root.list("poi_categories", readCategory));
    venue.customStepMessages = root.list("custom_step_messages", readCustomStepMessage);
    venue.stepMessages = byId(root.list("step_messages", readMessage<Data::StepMessage>));

    // Kept in a local variable while the nodes receive their paths, because the venue holds its
    // network as const and offers no way to change it afterwards.
    Data::Network network{root.list("nodes", readNode), root.list("paths", readPath)};
    venue.nodeIndex = IdIndex(network.nodes);
    giveNodesTheirPaths(network, venue.nodeIndex);
    // The move comes last, once the index and the nodes' paths are complete. It keeps the order of
    // the nodes, so nodeIndex still fits them.
    venue.network = std::make_shared<Data::Network>(std::move(network));

    venue.mapIndex = IdIndex(venue.maps);
    venue.poiIndex = IdIndex(venue.pois);
    venue.holidays = HolidayCalendar(venue.dateGroups);
    return venue;
}

}  // namespace LUM
