// The members of records that consult the loaded venue. They lie here so that the records depend on nothing above them.

#include <algorithm>
#include <iterator>

#include "base/Containers.h"
#include "data/DataManager.h"

namespace LUM::Data {
namespace {

template <typename Record>
std::vector<Record> onFloor(const std::vector<Record>& records, int mapId) {
    std::vector<Record> found;
    std::copy_if(records.begin(), records.end(), std::back_inserter(found),
                 [&](const Record& record) { return record.getMapId() == mapId; });
    return found;
}

template <typename Record>
Record firstOrEmpty(const std::vector<Record>& records, int id) {
    const Record* found = findFirst(records, [&](const Record& record) { return record.getId() == id; });
    return found ? *found : Record{};
}

}  // namespace

std::vector<Device> Map::getDevices() const {
    return onFloor(venueData().devices(), id);
}

std::vector<POI> Map::getPOIs() const {
    return onFloor(venueData().pois(), id);
}

std::string Device::getUUIDString() const {
    return firstOrEmpty(venueData().uuids(), uuidIdentity).getUUIDString();
}

MapDeviceType Device::getType() const {
    return firstOrEmpty(venueData().mapDeviceTypes(), typeId);
}

}  // namespace LUM::Data
