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

bool TimeSlot::isInTimeSlot(std::time_t t) const {
    return isInTimeSlot(venueData().momentAt(t));
}

bool TimeSlot::isInTimeSlotIgnorePublicHoliday(std::time_t t) const {
    return isInTimeSlotIgnorePublicHoliday(venueData().momentAt(t));
}

bool TimeSlot::willChangeEscalatorDirection(std::time_t t) const {
    return willChangeEscalatorDirection(venueData().momentAt(t));
}

bool TimeSlot::isInDayOfWeek(std::time_t t) const {
    return isInDayOfWeek(venueData().momentAt(t));
}

bool TimeSlot::isInGroupOfDates(std::time_t t) const {
    return isInGroupOfDates(venueData().momentAt(t));
}

bool TimeSlot::isInTimeRange(std::time_t t) const {
    return isInTimeRange(venueData().momentAt(t));
}

bool TimeSlot::isInPublicHoliday(std::time_t t) {
    return venueData().momentAt(t).isPublicHoliday();
}

}  // namespace LUM::Data
