#pragma once

#include <map>
#include <string>

namespace LUM {

/// Settings that the bridge keeps for a positioning source. The library reads none of them.
struct SPLocationManagerConfig {
    std::map<std::string, std::string> options;
};

}  // namespace LUM
