#pragma once

#include <optional>
#include <utility>

#include "stage/input/Touch.h"

namespace LUM {

/// Tells a tap from a long press and from a drag. Its owner runs the clock.
class PressRecogniser {
public:
    static constexpr float kTickSeconds = 0.5F;

    static bool isDrag(const stage::Touch& touch) { return touch.travel() > kSlopPoints; }

    void begin(stage::Vec2 place) {
        place_ = place;
        ticks_ = 0;
    }
    /// Where the finger went down, once it has stayed long enough.
    std::optional<stage::Vec2> tick() { return ++ticks_ >= kLongPressTicks ? place_ : std::nullopt; }
    /// Whether the press was still going on.
    bool end() { return std::exchange(place_, std::nullopt).has_value(); }

private:
    static constexpr float kSlopPoints = 10;
    static constexpr int kLongPressTicks = 2;

    std::optional<stage::Vec2> place_;
    int ticks_ = 0;
};

}  // namespace LUM
