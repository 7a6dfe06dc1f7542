#include "navigation/share/ShareCoordinateInfo.h"

#include <limits>
#include <optional>

#include "base/Numbers.h"
#include "base/Text.h"

namespace LUM {
namespace {

constexpr const char* kXKey = "x";
constexpr const char* kYKey = "y";
constexpr const char* kFloorIdKey = "floorId";

/// The number that a text begins with, if there is one and `Number` can hold it. It goes through a double, which
/// holds every int, because a link may spell a floor id as "1e+06".
template <typename Number>
std::optional<Number> leadingNumber(const std::string& text) {
    using Limits = std::numeric_limits<Number>;
    const std::optional<double> value = leadingDouble(text);
    if (!value || *value < Limits::lowest() || *value > Limits::max()) return std::nullopt;
    return static_cast<Number>(*value);
}

}  // namespace

ShareCoordinateInfo::ShareCoordinateInfo(float x, float y, float floorId)
    : x_(x), y_(y), floorId_(saturatingCast<int>(floorId)) {}

bool ShareCoordinateInfo::parseParam(const ShareParams& params) {
    const auto x = leadingNumber<float>(paramValue(params, kXKey));
    const auto y = leadingNumber<float>(paramValue(params, kYKey));
    const auto floorId = leadingNumber<int>(paramValue(params, kFloorIdKey));
    if (!x || !y || !floorId) return false;
    x_ = *x;
    y_ = *y;
    floorId_ = *floorId;
    return true;
}

std::string ShareCoordinateInfo::toParamString() const {
    return joinParams({{kXKey, numberText(x_)}, {kYKey, numberText(y_)}, {kFloorIdKey, std::to_string(floorId_)}});
}

}  // namespace LUM
