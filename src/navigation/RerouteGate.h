#pragma once

#include <ctime>

#include "navigation/NavigationConfig.h"

namespace LUM {

/// Decides when a user who has left the route gets a new one.
/// Indoor fixes jump about, so one stray fix must not trigger a search.
class RerouteGate {
public:
    enum class Verdict { Counted, TooSoon, Granted };

    // The first fixes on a floor are the least reliable, and ask for nothing.
    void enterFloor() { fixesOnFloor_ = 0; }
    void countFix() { ++fixesOnFloor_; }
    void skipSettling(const NavigationConfig& config) { fixesOnFloor_ = config.offRouteCount + 1; }
    bool hasSettled(const NavigationConfig& config) const { return fixesOnFloor_ > config.offRouteCount; }

    /// One more fix off the route.
    Verdict request(const NavigationConfig& config, std::time_t now);
    void backOnRoute() { requests_ = 0; }
    int requests() const { return requests_; }

private:
    double fixesOnFloor_ = 0;
    int requests_ = 0;
    std::time_t lastReroute_ = 0;
};

}  // namespace LUM
