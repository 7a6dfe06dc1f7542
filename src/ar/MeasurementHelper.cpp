/*
 * Turns pairs of node points into distances and compass-like bearings, and a run of points into
 * one bearing. The run is fitted with LeastSquareAlg, and the bearing is then taken between the
 * fitted ends, so that a stray first or last point counts for less. Distances depend on the
 * venue's map scale, bearings do not.
 */
#include "ar/MeasurementHelper.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "ar/LeastSquareAlg.h"
#include "data/DataManager.h"
#include "mapview/camera/Angles.h"

namespace LUM {
namespace {

using stage::Vec2;

// `count` must lie between 0 and the number of values.
bool areAllEqual(const std::vector<double>& values, int count) {
    const auto end = values.begin() + count;
    return std::adjacent_find(values.begin(), end, std::not_equal_to<>()) == end;
}

}  // namespace

bool MeasurementHelper::hasMapScale() {
    return venueData().mapScale() > 0;
}

float MeasurementHelper::distanceBetweenPositions(Vec2 a, Vec2 b) {
    if (!hasMapScale()) return 0;
    const auto points = static_cast<float>(glm::length(glm::dvec2(b - a)));
    return static_cast<float>(points * stage::director().getContentScaleFactor() / venueData().mapScale());
}

float MeasurementHelper::bearingBetweenPositions(Vec2 a, Vec2 b) {
    // Passing x before y measures from up and clockwise: a step of (1, 0) gives 90, and (-1, 0)
    // gives -90, which becomes 270.
    const float degrees = glm::degrees(std::atan2(b.x - a.x, b.y - a.y));
    // A hair below 0 rounds to a full turn.
    return degrees < 0 ? withoutWholeTurns(degrees + kFullTurnDegrees) : degrees;
}

float MeasurementHelper::bearingByApplyingLLS(const std::vector<double>& xs, const std::vector<double>& ys, int n,
                                              double& slope, double& intercept, double& rSquared) {
    n = std::min({n, static_cast<int>(xs.size()), static_cast<int>(ys.size())});
    double r = 0;
    LeastSquareAlg::linreg(n, xs, ys, slope, intercept, &r);
    rSquared = r * r;
    if (n <= 0) return 0;

    const auto last = static_cast<std::size_t>(n - 1);
    // Exactly one coordinate is constant. The fit cannot express a vertical line and reports a
    // correlation of 0 for a level one, so the bearing comes from the end points themselves.
    if (areAllEqual(xs, n) != areAllEqual(ys, n)) {
        rSquared = 1;
        return bearingBetweenPositions({xs[0], ys[0]}, {xs[last], ys[last]});
    }
    const auto fittedAt = [&](double x) { return Vec2(x, intercept + slope * x); };
    return bearingBetweenPositions(fittedAt(xs[0]), fittedAt(xs[last]));
}

}  // namespace LUM
