/*
 * Tells from the fingers' travel which gesture they are making, and measures a pinch between two
 * events. POSSIBLE means that the travel does not decide it yet, so the caller asks again on the
 * next move.
 */
#include "mapview/camera/Gestures.h"

#include <cmath>

#include "mapview/camera/Angles.h"

namespace LUM {
namespace {

using stage::Touch;
using stage::Vec2;

// All in points.
constexpr float kPanTravel = 3;
constexpr float kTwoFingerTravel = 30;
constexpr float kTiltRise = 20;
constexpr float kWidestTiltGap = 160;
/// Fingers closer than this are on one point, and have neither a direction nor a distance to compare.
constexpr float kNarrowestPinchGap = 0.01F;

bool slideSideBySide(const Touch& first, const Touch& second) {
    const float firstRise = first.location.y - first.start.y;
    const float secondRise = second.location.y - second.start.y;
    // The product is positive only when both move the same way: 25 and 22 pass, 25 and -22 do not.
    return std::abs(firstRise) >= kTiltRise && std::abs(secondRise) >= kTiltRise && firstRise * secondRise > 0 &&
           glm::distance(first.location, second.location) <= kWidestTiltGap;
}

bool isMeasurable(float gap) {
    return std::isfinite(gap) && gap >= kNarrowestPinchGap;
}

}  // namespace

GestureState recogniseGesture(const stage::Touches& fingers, bool mayTilt) {
    // There has to be at least one finger.
    const Touch& first = fingers.front();
    if (fingers.size() != 2) return first.travel() >= kPanTravel ? GestureState::PAN : GestureState::POSSIBLE;

    const Touch& second = fingers.back();
    // One finger that has gone 30 points is enough; the other may rest.
    if (first.travel() < kTwoFingerTravel && second.travel() < kTwoFingerTravel) return GestureState::POSSIBLE;
    return mayTilt && slideSideBySide(first, second) ? GestureState::TILT : GestureState::ZOOM_AND_ROTATE;
}

Pinch Pinch::of(const Touch& first, const Touch& second) {
    const Vec2 middle = (first.location + second.location) / 2.0F;
    const Vec2 before = first.previous - second.previous;
    const Vec2 now = first.location - second.location;
    if (!isMeasurable(glm::length(before)) || !isMeasurable(glm::length(now))) return {middle};
    // A gap growing from 100 to 150 gives a factor of 1.5. Directions of 179 and then -179 differ
    // by 358, which becomes a turn of -2.
    return {middle, glm::length(now) / glm::length(before), shortWayRound(directionOf(before) - directionOf(now))};
}

}  // namespace LUM
