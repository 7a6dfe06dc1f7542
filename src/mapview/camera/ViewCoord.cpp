/*
 * Does the arithmetic of a camera view: adding, scaling and comparing field by field, tying a map
 * point to a window point, and replacing values too large or not finite. Pivot and location work
 * as a pair, so whoever changes one must adjust the other or the picture jumps. The functions that
 * place points rest on the formula given at the struct.
 */
#include "mapview/camera/ViewCoord.h"

#include <cmath>

#include "base/Containers.h"
#include "base/Log.h"
#include "data/DataManager.h"
#include "mapview/FloorPlan.h"
#include "mapview/camera/Angles.h"
#include "navigation/CoreEngine.h"
#include "stage/Director.h"

namespace LUM {
namespace {

using stage::Size;
using stage::Vec2;

/// Further out, a float no longer tells one point from the next.
constexpr float kLargestValue = 1e7F;

float orElse(float value, float fallback) {
    // A NaN fails every comparison, so this single test sends NaN, both infinities and far-out
    // values to the fallback.
    return std::abs(value) <= kLargestValue ? value : fallback;
}

Vec2 orElse(Vec2 value, Vec2 fallback) {
    return {orElse(value.x, fallback.x), orElse(value.y, fallback.y)};
}

/// In points; (0, 0) while no floor is shown.
Vec2 defaultLocationOfShownFloor(Size floorSize) {
    const MapView* view = coreEngine().getMapSceneReference();
    if (!view) return {0, 0};
    const int mapId = view->getCurrentFloorId();
    const Data::Map* floor = findLast(venueData().maps(), [&](const Data::Map& map) { return map.getId() == mapId; });
    if (!floor) return {0, 0};
    return FloorPlan(floorSize.height).toNode(Vec2(floor->getMapDefaultLocationX(), floor->getMapDefaultLocationY()));
}

}  // namespace

ViewCoord::ViewCoord() : pivot(stage::director().getWindowSize().centre()) {}

ViewCoord& ViewCoord::operator+=(const ViewCoord& other) {
    pivot += other.pivot;
    location += other.location;
    rotation = withoutWholeTurns(rotation + other.rotation);
    scale += other.scale;
    tilt += other.tilt;
    extra1 += other.extra1;
    extra2 += other.extra2;
    return *this;
}

ViewCoord& ViewCoord::operator-=(const ViewCoord& other) {
    ViewCoord opposite = other * -1;
    opposite.rotation = -other.rotation;  // Only the result loses its whole turns.
    return *this += opposite;
}

ViewCoord& ViewCoord::operator*=(float factor) {
    pivot *= factor;
    location *= factor;
    rotation = withoutWholeTurns(rotation * factor);
    scale *= factor;
    tilt *= factor;
    extra1 *= factor;
    extra2 *= factor;
    return *this;
}

bool ViewCoord::operator==(const ViewCoord& other) const {
    return pivot == other.pivot && location == other.location && rotation == other.rotation && scale == other.scale &&
           tilt == other.tilt && extra1 == other.extra1 && extra2 == other.extra2;
}

void ViewCoord::setCoordToScreenPosition(Vec2 mapPoint, Vec2 screenPoint, Size size) {
    logDebug("1. setCoordToScreenPosition x: %f y:%f", mapPoint.x, mapPoint.y);
    // Without a shown floor the default is (0, 0) again, and the code goes on with that.
    if (mapPoint == Vec2(0)) mapPoint = defaultLocationOfShownFloor(size);
    logDebug("2. setCoordToScreenPosition x: %f y:%f", mapPoint.x, mapPoint.y);
    pivot = screenPoint;
    // This makes location + m - S zero for the chosen point, so it lands on the pivot at any scale
    // or rotation. On a 100 by 100 floor, the point (30, 40) gives the location (70, 60).
    location = size.toVec2() - mapPoint;
}

void ViewCoord::updatePivotToLocation(Vec2 newPivot) {
    if (newPivot == pivot) return;
    // Undoes the pivot's shift in unturned, unscaled points, so the scale must not be 0. At scale
    // 2 without rotation, moving the pivot from x 100 to 120 takes 10 off the location; what was
    // drawn at 100 is then at 120 - 2 * 10 = 100.
    location += turnClockwise(pivot - newPivot, -rotation) / scale;
    pivot = newPivot;
}

Vec2 ViewCoord::toScreen(Vec2 mapPoint, Size size) const {
    return pivot + scale * turnClockwise(location + (mapPoint - size.toVec2()), rotation);
}

ViewCoord ViewCoord::finiteOr(const ViewCoord& fallback) const {
    ViewCoord result = *this;
    // Each axis is judged alone, so the result may mix one x with the other's y.
    result.pivot = orElse(pivot, fallback.pivot);
    result.location = orElse(location, fallback.location);
    for (const auto field :
         {&ViewCoord::rotation, &ViewCoord::scale, &ViewCoord::tilt, &ViewCoord::extra1, &ViewCoord::extra2}) {
        result.*field = orElse(this->*field, fallback.*field);
    }
    return result;
}

}  // namespace LUM
