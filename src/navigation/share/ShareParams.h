#pragma once

#include <map>
#include <string>

namespace LUM {

/// The parameters of a link, by key.
using ShareParams = std::map<std::string, std::string>;

/// The key under which a link says what kind of place it names.
constexpr const char* kShareTypeKey = "type";

/// The empty text for a missing key.
inline std::string paramValue(const ShareParams& params, const std::string& key) {
    const auto found = params.find(key);
    return found == params.end() ? std::string() : found->second;
}

}  // namespace LUM
