#include "navigation/RerouteGate.h"

#include <cmath>

#include "base/Numbers.h"

namespace LUM {

RerouteGate::Verdict RerouteGate::request(const NavigationConfig& config, std::time_t now) {
    if (requests_ <= saturatingCast<int>(config.rerouteFilterCount)) {
        ++requests_;
        return Verdict::Counted;
    }
    // Either way, so that a clock that was set back does not hold reroutes up until it has caught up.
    if (std::abs(std::difftime(now, lastReroute_)) <= config.rerouteInterval) return Verdict::TooSoon;

    requests_ = 0;
    lastReroute_ = now;
    return Verdict::Granted;
}

}  // namespace LUM
