#pragma once

#include <string>

#include "navigation/share/ShareInfo.h"

namespace LUM {

/// A shared map position. A link keeps six significant digits of x and y, and every digit of the floor id.
class ShareCoordinateInfo : public ShareInfo {
public:
    static constexpr const char* kType = "coordinate";

    ShareCoordinateInfo() = default;
    /// The host passes floor ids as floats.
    ShareCoordinateInfo(float x, float y, float floorId);

    bool parseParam(const ShareParams& params) override;
    std::string toParamString() const override;
    std::string getShareType() const override { return kType; }

    float getX() const { return x_; }
    float getY() const { return y_; }
    int getFloorId() const { return floorId_; }

private:
    float x_ = 0;
    float y_ = 0;
    int floorId_ = 0;
};

}  // namespace LUM
