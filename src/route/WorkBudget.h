#pragma once

#include <cstddef>

#include "base/Log.h"

namespace LUM {

/// Ends a search whose work can grow with the number of loop-free routes. A unit is one vertex or edge looked at, or
/// one byte stored, so the budget bounds both time and memory, and a search stops at the same place on every device.
class WorkBudget {
public:
    WorkBudget(int fromId, int toId) : fromId_(fromId), toId_(toId) {}

    /// Returns whether the search may go on.
    bool spend(std::size_t units) {
        if (isExhausted()) return false;
        spent_ += units;
        if (!isExhausted()) return true;
        logError("The route search from %d to %d reached its work bound; routes may be missing", fromId_, toId_);
        return false;
    }

    bool isExhausted() const { return spent_ > kUnits; }

private:
    static constexpr std::size_t kUnits = 50'000'000;

    int fromId_;
    int toId_;
    std::size_t spent_ = 0;
};

}  // namespace LUM
