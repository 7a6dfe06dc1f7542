#include "mapview/camera/Inertia.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace LUM {
namespace {

constexpr float kLossPerSecond = 6;

// Steps too small to see. Without an end to them, every later frame would count as one that moved.
constexpr float kRestingPoints = 0.01F;
constexpr float kRestingShareOfScale = 2e-5F;
constexpr float kRestingDegrees = 0.001F;

}  // namespace

void Inertia::spend(ViewCoord& coord, float seconds) {
    const float kept = seconds > 0 ? std::max(0.0F, 1 - kLossPerSecond * seconds) : 1;
    pan_ *= kept;
    zoom_ *= kept;
    turn_ *= kept;
    if (glm::length(pan_) < kRestingPoints) pan_ = {0, 0};
    if (std::abs(zoom_) < kRestingShareOfScale * coord.scale) zoom_ = 0;
    if (std::abs(turn_) < kRestingDegrees) turn_ = 0;

    coord.pivot += pan_;
    coord.scale += zoom_;
    coord.rotation += turn_;
}

}  // namespace LUM
