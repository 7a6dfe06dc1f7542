/*
 * Fills a beacon either with defaults, for a known uuid and device id, or from a JSON object.
 */
#include "navigation/SPBeacon.h"

#include <utility>

#include "data/JsonObject.h"

namespace LUM {

SPBeacon::SPBeacon(std::string uuid, int deviceId)
    : uuid(std::move(uuid)), deviceId(deviceId), beaconType(kDefaultType), threshold(kDefaultThreshold) {}

SPBeacon::SPBeacon(const rapidjson::Value& object) {
    const JsonObject json(object);
    uuid = json.text("uuid");
    deviceId = json.integer("device_id");
    beaconType = json.integer("beacon_type");
    // Nested one level deeper than the rest. Without it the threshold is zero, not
    // `kDefaultThreshold`.
    threshold = JsonObject(json.member("beacon_type_info")).number("threshold");
    location = {json.single("x"), json.single("y"), json.single("z"), json.integer("floor", kNoFloor)};
    outdoorPath =
        json.list("outdoor_path", [](JsonObject point) { return Point(point.single("x"), point.single("y")); });
}

}  // namespace LUM
