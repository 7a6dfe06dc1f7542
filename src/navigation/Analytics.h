#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <variant>

namespace LUM {

using AnalyticsValue = std::variant<bool, int, std::int64_t, float, double, std::string>;
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

// Early C++17 libraries put a string literal into the variant's bool. Where that is so, a pointer to anything fits.
static_assert(!std::is_constructible_v<AnalyticsValue, const void*>,
              "This standard library would report string literals as flags");

/// Where the library reports what the user does. This class itself reports nothing.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void logEvent(const std::string& /*name*/, const AnalyticsParameters& /*parameters*/) {}
};

/// The analytics that are plugged in, or silent ones.
Analytics& analytics();

/// Not owned; null unplugs.
void setAnalytics(Analytics* implementation);

}  // namespace LUM
