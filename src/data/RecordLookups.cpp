// The members of records that consult the loaded venue. They lie here so that the records depend on nothing above them.

#include <algorithm>
#include <iterator>

#include "base/Containers.h"
#include "data/DataManager.h"

namespace LUM::Data {
namespace {

const DataManager& venue() {
    return *DataManager::getInstance();
}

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
    return onFloor(venue().devices(), id);
}

std::vector<POI> Map::getPOIs() const {
    return onFloor(venue().pois(), id);
}

std::string Device::getUUIDString() const {
    return firstOrEmpty(venue().uuids(), uuidIdentity).getUUIDString();
}

MapDeviceType Device::getType() const {
    return firstOrEmpty(venue().mapDeviceTypes(), typeId);
}

bool TimeSlot::isInTimeSlot(std::time_t t) const {
    return isInTimeSlot(venue().momentAt(t));
}

bool TimeSlot::isInTimeSlotIgnorePublicHoliday(std::time_t t) const {
    return isInTimeSlotIgnorePublicHoliday(venue().momentAt(t));
}

bool TimeSlot::willChangeEscalatorDirection(std::time_t t) const {
    return willChangeEscalatorDirection(venue().momentAt(t));
}

bool TimeSlot::isInDayOfWeek(std::time_t t) const {
    return isInDayOfWeek(venue().momentAt(t));
}

bool TimeSlot::isInGroupOfDates(std::time_t t) const {
    return isInGroupOfDates(venue().momentAt(t));
}

bool TimeSlot::isInTimeRange(std::time_t t) const {
    return isInTimeRange(venue().momentAt(t));
}

bool TimeSlot::isInPublicHoliday(std::time_t t) {
    return venue().momentAt(t).isPublicHoliday();
}

}  // namespace LUM::Data
