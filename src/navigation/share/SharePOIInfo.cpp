/*
 * Carries a point of interest's id in the poiId parameter; an empty or missing id fails the parse
 * before the stored one changes.
 */
#include "navigation/share/SharePOIInfo.h"

namespace LUM {
namespace {

constexpr const char* kPoiIdKey = "poiId";

}  // namespace

bool SharePOIInfo::parseParam(const ShareParams& params) {
    std::string poiId = paramValue(params, kPoiIdKey);
    if (poiId.empty()) return false;
    poiId_ = std::move(poiId);
    return true;
}

std::string SharePOIInfo::toParamString() const {
    return joinParams({{kPoiIdKey, poiId_}});
}

}  // namespace LUM
