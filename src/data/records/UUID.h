#pragma once

#include <string>

namespace LUM::Data {

/// A beacon UUID that devices name by id.
struct UUID {
    int id = 0;
    std::string uuidString{};

    int getId() const { return id; }
    const std::string& getUUIDString() const { return uuidString; }
};

}  // namespace LUM::Data
