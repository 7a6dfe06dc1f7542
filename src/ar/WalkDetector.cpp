/*
 * Estimates how far the device moved vertically since the last check and calls it walking above a
 * fixed displacement. Each check leaves its acceleration, time and speed behind for the next one.
 */
#include "ar/WalkDetector.h"

#include <cmath>

#include "ar/MeasurementHelper.h"
#include "base/Clock.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "navigation/HostServices.h"

namespace LUM {
namespace {

constexpr float kWalkingDisplacement = 2;

}  // namespace

void WalkDetector::restart() {
    lastCheck_ = Clock::now();
}

void WalkDetector::check(double verticalAcceleration) {
    const std::time_t now = Clock::now();
    const double seconds = std::difftime(now, lastCheck_);
    // From rest, with an acceleration of 2 after 3 seconds, the mean is 1 and the displacement 1 *
    // 9 / 2 = 4.5, which counts as moving.
    const float displacement = MeasurementHelper::displacementDiffFromAcceleration(
        speed_, (verticalAcceleration + lastAcceleration_) / 2, seconds);
    moving_ = std::abs(displacement) > kWalkingDisplacement;
    hostServices().debugLog(formatString("isMoving : %d, displacement : %f, duration : %d", moving_ ? 1 : 0,
                                         displacement, saturatingCast<int>(seconds)));
    lastAcceleration_ = verticalAcceleration;
    lastCheck_ = now;
    speed_ = verticalAcceleration * seconds;
}

}  // namespace LUM
