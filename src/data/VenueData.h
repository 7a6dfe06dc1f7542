/*
 * Gathers the settings, records and lookup structures of a venue in one value, which readVenue
 * fills. The indexes and the holiday calendar are built from finished lists, so whoever changes a
 * list later must also rebuild what was derived from it.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/HolidayCalendar.h"
#include "data/IdIndex.h"
#include "data/records/CustomStepMessage.h"
#include "data/records/DateGroup.h"
#include "data/records/Device.h"
#include "data/records/Map.h"
#include "data/records/MapDeviceType.h"
#include "data/records/Marker.h"
#include "data/records/Network.h"
#include "data/records/POI.h"
#include "data/records/PathType.h"
#include "data/records/PoiCategory.h"
#include "data/records/Promotion.h"
#include "data/records/StepMessage.h"
#include "data/records/UUID.h"

namespace LUM {

/// All that one venue document says. The lists are in document order.
struct VenueData {
    double mapScale = 0;
    double mapDirection = 0;
    std::string tileUrlPrefix;
    int numSearchPaths = 0;
    double mapDefaultZoom = 0;

    std::vector<Data::Map> maps;
    // Starts as an empty network rather than null, so that a default VenueData can be read without
    // a check.
    std::shared_ptr<const Data::Network> network = std::make_shared<Data::Network>();
    std::vector<Data::Device> devices;
    std::vector<Data::UUID> uuids;
    std::vector<Data::MapDeviceType> mapDeviceTypes;
    std::vector<Data::Marker> markers;
    std::vector<Data::Promotion> promotions;
    std::vector<Data::DateGroup> dateGroups;
    std::vector<Data::POI> pois;
    std::vector<Data::PathType> pathTypes;
    // Keyed by record id, so a walk over it goes by ascending id and not in document order.
    std::map<int, Data::PoiCategory> poiCategories;
    std::vector<Data::CustomStepMessage> customStepMessages;
    std::map<int, Data::StepMessage> stepMessages;

    // Derived from the lists.
    IdIndex mapIndex;
    // Belongs to the nodes inside `network`; the two must be replaced together.
    IdIndex nodeIndex;
    IdIndex poiIndex;
    HolidayCalendar holidays;
};

}  // namespace LUM
