#pragma once

#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "base/Immortal.h"
#include "data/DataRefreshListener.h"
#include "data/GiftBoxState.h"
#include "data/VenueData.h"
#include "data/records/Calendar.h"
#include "data/records/GiftboxMarker.h"
#include "data/records/MapInfo.h"

namespace LUM {

class VertexMap;

/// The loaded venue, its route graph and its gift boxes. For the rendering thread only. A pointer or reference to a
/// record lasts until the next document of its kind is loaded.
class DataManager : private Data::Calendar {
public:
    static DataManager* getInstance();

    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // Loading. A text that cannot be read is logged, changes nothing and gives false.

    /// Replaces the venue and its graph, then notifies the listeners.
    bool parseJson(const std::string& text);
    bool parseCouponJson(const std::string& text);
    /// Also forgets which boxes were played on this device.
    bool setGiftBoxJsonString(const std::string& text);
    static Data::LocalizedText parseLocalizedMap(const rapidjson::Value& value);

    /// Replaces the graph by a fresh one, without custom vertices. The old one lives for as long as a route needs it.
    void reloadNodesAndPaths();

    // Listeners are not owned, and are called oldest first. While they are called they may load a venue, and add and
    // remove listeners; one that is added then hears of the next venue.

    void addRefreshListener(DataRefreshListener* listener);
    void removeRefreshListener(DataRefreshListener* listener);
    void removeAllRefreshListener() { refreshListeners_.clear(); }

    // The venue

    bool loaded() const { return loaded_; }
    const rapidjson::Document& venueDocument() const { return venueDocument_; }
    /// Null until a venue is loaded.
    const std::shared_ptr<VertexMap>& vertexMap() const { return vertexMap_; }

    /// Floor-plan units per metre.
    double mapScale() const { return venue_.mapScale; }
    /// Degrees that are added to every compass heading.
    double mapDirection() const { return venue_.mapDirection; }
    const std::string& tileUrlPrefix() const { return venue_.tileUrlPrefix; }
    int numSearchPaths() const { return venue_.numSearchPaths; }
    double mapDefaultZoom() const { return venue_.mapDefaultZoom; }
    const MapInfo& mapInfo() const { return mapInfo_; }

    const std::vector<Data::Map>& maps() const { return venue_.maps; }
    const std::vector<Data::Node>& nodes() const { return venue_.network->nodes; }
    const std::vector<Data::Path>& paths() const { return venue_.network->paths; }
    const std::vector<Data::Device>& devices() const { return venue_.devices; }
    const std::vector<Data::UUID>& uuids() const { return venue_.uuids; }
    const std::vector<Data::MapDeviceType>& mapDeviceTypes() const { return venue_.mapDeviceTypes; }
    const std::vector<Data::Marker>& markers() const { return venue_.markers; }
    const std::vector<Data::Promotion>& promotions() const { return venue_.promotions; }
    const std::vector<Data::DateGroup>& dateGroups() const { return venue_.dateGroups; }
    const std::vector<Data::POI>& pois() const { return venue_.pois; }
    const std::map<int, Data::PoiCategory>& poiCategories() const { return venue_.poiCategories; }
    const std::vector<Data::PathType>& pathTypes() const { return venue_.pathTypes; }
    const std::vector<Data::CustomStepMessage>& customStepMessages() const { return venue_.customStepMessages; }
    const std::map<int, Data::StepMessage>& stepMessages() const { return venue_.stepMessages; }

    /// What time slots are tested against.
    Data::Moment momentAt(std::time_t t) const override { return venue_.holidays.momentAt(t); }

    // The first record with the id, or null, in constant time.
    const Data::Map* findMap(int id) const { return venue_.mapIndex.find(maps(), id); }
    const Data::Node* findNode(int id) const { return venue_.nodeIndex.find(nodes(), id); }
    const Data::POI* findPoi(int id) const { return venue_.poiIndex.find(pois(), id); }
    const Data::GiftboxMarker* findGiftMarker(int id) const { return giftboxIndex_.find(giftboxMarkers_, id); }

    /// The first with the id, or `PathType::NONE`.
    Data::PathType getPathTypeById(int id) const;

    // The last promotion that fits, or null.
    const Data::Promotion* findPromotionByPromotionID(int id) const;
    const Data::Promotion* findPromotionByPOIID(int poiId) const;
    /// By the group of the last device with that major number.
    const Data::Promotion* findPromotionByDeviceID(int major) const;

    // Gift boxes

    const rapidjson::Document& couponDocument() const { return couponDocument_; }
    const std::vector<Data::GiftboxMarker>& giftboxMarkers() const { return giftboxMarkers_; }
    /// The first with the id, or an empty marker.
    Data::GiftboxMarker getGiftMarkerById(int id) const;

    const std::string& giftBoxJsonString() const { return giftBoxState_.text(); }
    const std::vector<int>& localPlayedIds() const { return giftBoxState_.playedIds(); }
    bool getGiftBoxPlayableById(int id) const { return giftBoxState_.isPlayable(id); }
    /// Marks a box as played on this device.
    void updateGiftBoxJson(int id) { giftBoxState_.markPlayed(id); }
    void resetLocalPlayedId() { giftBoxState_.forgetPlayed(); }

private:
    friend class Immortal<DataManager>;
    /// Its date groups are the ones that time slots consult.
    DataManager() { plugIn(this); }

    void notifyListeners();

    bool loaded_ = false;
    rapidjson::Document venueDocument_;
    VenueData venue_;
    MapInfo mapInfo_;
    std::shared_ptr<VertexMap> vertexMap_;
    std::vector<DataRefreshListener*> refreshListeners_;

    rapidjson::Document couponDocument_;
    std::vector<Data::GiftboxMarker> giftboxMarkers_;
    IdIndex giftboxIndex_;
    GiftBoxState giftBoxState_;
};

inline DataManager& venueData() {
    return *DataManager::getInstance();
}

}  // namespace LUM
