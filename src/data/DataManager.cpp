/*
 * Keeps the parsed venue, coupon and gift-box documents with the records read from them, and looks
 * records up by id. Each loader parses into a local first and returns on failure before it touches
 * a member, so the earlier data stays in use. A venue load then rebuilds the route graph and tells
 * the listeners; the other two loads notify nobody.
 */
#include "data/DataManager.h"

#include <utility>

#include "base/Containers.h"
#include "data/CouponParser.h"
#include "data/JsonDocument.h"
#include "data/VenueParser.h"
#include "route/VertexMap.h"

namespace LUM {

DataManager* DataManager::getInstance() {
    static Immortal<DataManager> instance;
    return instance.get();
}

bool DataManager::parseJson(const std::string& text) {
    auto document = parseJsonDocument(text, "venue document");
    if (!document) return false;

    venueDocument_ = std::move(*document);
    // Reads from the member, since the local has just been moved from. The graph comes next
    // because it is built on the new venue's network, and the listeners last, so that they find
    // all of it in place.
    venue_ = readVenue(venueDocument_);
    reloadNodesAndPaths();
    loaded_ = true;
    notifyListeners();
    return true;
}

bool DataManager::parseCouponJson(const std::string& text) {
    auto document = parseJsonDocument(text, "coupon document");
    if (!document) return false;

    couponDocument_ = std::move(*document);
    giftboxMarkers_ = readGiftboxMarkers(couponDocument_);
    // The index stores places in the list, so it has to be rebuilt whenever the list is replaced.
    giftboxIndex_ = IdIndex(giftboxMarkers_);
    return true;
}

bool DataManager::setGiftBoxJsonString(const std::string& text) {
    auto state = GiftBoxState::parse(text);
    if (!state) return false;

    giftBoxState_ = std::move(*state);
    return true;
}

Data::LocalizedText DataManager::parseLocalizedMap(const rapidjson::Value& value) {
    return readLocalizedText(value);
}

void DataManager::reloadNodesAndPaths() {
    vertexMap_ = std::make_shared<VertexMap>(venue_.network);
}

void DataManager::addRefreshListener(DataRefreshListener* listener) {
    // Duplicates are kept: a listener that is added twice is called twice.
    if (listener) refreshListeners_.push_back(listener);
}

void DataManager::removeRefreshListener(DataRefreshListener* listener) {
    eraseIf(refreshListeners_, [&](const DataRefreshListener* other) { return other == listener; });
}

void DataManager::notifyListeners() {
    // Runs over a copy, as a listener may change the list while it is called. A load from inside a
    // listener completes its own round before this one goes on.
    const auto listeners = refreshListeners_;
    for (DataRefreshListener* listener : listeners) {
        // An earlier one may have removed it, and destroyed it too.
        if (contains(refreshListeners_, listener)) listener->onDataUpdated();
    }
}

Data::PathType DataManager::getPathTypeById(int id) const {
    const auto* found = findFirst(pathTypes(), [&](const auto& type) { return type.getId() == id; });
    return found ? *found : Data::PathType::NONE;
}

const Data::Promotion* DataManager::findPromotionByPromotionID(int id) const {
    return findLast(promotions(), [&](const auto& promotion) { return promotion.getId() == id; });
}

const Data::Promotion* DataManager::findPromotionByPOIID(int poiId) const {
    return findLast(promotions(), [&](const auto& promotion) { return promotion.getReferenceId() == poiId; });
}

const Data::Promotion* DataManager::findPromotionByDeviceID(int major) const {
    const auto* beacon = findLast(devices(), [&](const auto& device) { return device.getMajor() == major; });
    const int groupId = beacon ? beacon->getDeviceGroupId() : 0;
    // An unknown major number gives 0, which without this test would match promotions whose group
    // id is 0.
    if (groupId < 1) return nullptr;
    return findLast(promotions(), [&](const auto& promotion) { return promotion.getDeviceGroupId() == groupId; });
}

Data::GiftboxMarker DataManager::getGiftMarkerById(int id) const {
    const Data::GiftboxMarker* found = findGiftMarker(id);
    return found ? *found : Data::GiftboxMarker{};
}

}  // namespace LUM
