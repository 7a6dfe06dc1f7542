/*
 * Builds beacons from JSON text and compares the fields that come out, first for a complete object
 * and then for one whose members are absent or of the wrong type.
 */
#include <gtest/gtest.h>

#include "data/JsonDocument.h"
#include "navigation/SPBeacon.h"

namespace LUM::test {
namespace {

SPBeacon readBeacon(const std::string& json) {
    return SPBeacon(parseJsonDocument(json, "beacon").value());
}

TEST(SPBeacon, IsReadFromJson) {
    const SPBeacon beacon = readBeacon(R"({"uuid": "ab-cd", "device_id": 7, "x": 3, "y": 4.5, "z": 6, "floor": 2,
        "beacon_type": 5, "beacon_type_info": {"threshold": 2.5},
        "outdoor_path": [{"x": 1, "y": 2}, {"x": 8, "y": 9}]})");
    // The tuples compare exactly, which works because 2.5, like the coordinates below, has an
    // exact binary form.
    EXPECT_EQ(std::tie(beacon.uuid, beacon.deviceId, beacon.beaconType, beacon.threshold),
              std::tuple("ab-cd", 7, 5, 2.5));
    const SPLocation& at = beacon.location;
    EXPECT_EQ(std::tie(at.x, at.y, at.z, at.floor), std::tuple(3.f, 4.5f, 6.f, 2));
    ASSERT_EQ(beacon.outdoorPath.size(), 2u);
    EXPECT_EQ(std::tie(beacon.outdoorPath[1].x, beacon.outdoorPath[1].y), std::tuple(8.f, 9.f));
}

TEST(SPBeacon, MissingAndMistypedMembersReadAsDefaults) {
    // The uuid is a number, the info an array and the path an object, while the floor is absent
    // altogether. None of this stops the rest from being read.
    const SPBeacon beacon = readBeacon(R"({"uuid": 1, "beacon_type_info": [], "outdoor_path": {}})");
    EXPECT_EQ(std::tie(beacon.uuid, beacon.threshold, beacon.location.floor), std::tuple("", 0.0, kNoFloor));
    EXPECT_TRUE(beacon.outdoorPath.empty());
}

}  // namespace
}  // namespace LUM::test
