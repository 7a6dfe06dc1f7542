#pragma once

#include <string>
#include <utility>

#include "navigation/share/ShareInfo.h"

namespace LUM {

/// A shared point of interest. Its id is a text that comes from the host and goes back to it unchanged.
class SharePOIInfo : public ShareInfo {
public:
    static constexpr const char* kType = "poi";

    SharePOIInfo() = default;
    explicit SharePOIInfo(std::string poiId) : poiId_(std::move(poiId)) {}

    bool parseParam(const ShareParams& params) override;
    std::string toParamString() const override;
    std::string getShareType() const override { return kType; }

    const std::string& getPoiId() const { return poiId_; }

private:
    std::string poiId_;
};

}  // namespace LUM
