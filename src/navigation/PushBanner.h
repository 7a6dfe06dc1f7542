#pragma once

#include <optional>

#include "navigation/EngineState.h"

namespace LUM {

/// Keeps one push banner shown at most: that of the nearest point of interest that has one.
class PushBanner {
public:
    /// Asks for the banner again each time, because the view forgets it when it rebuilds a floor.
    void update(const EngineState& state);

private:
    std::optional<int> shownPoiId_;
};

}  // namespace LUM
