#pragma once

#include <vector>

#include "mapview/FloorPlan.h"

namespace LUM {

/// Measures between node points of a floor. A bearing is in degrees clockwise from the map's up, in [0, 360).
class MeasurementHelper {
public:
    /// From the floor plan to the points of a floor of that height.
    static stage::Vec2 convertPointToMapCoordinate(stage::Vec2 position, float height) {
        return FloorPlan(height).toNode(position);
    }

    static bool hasMapScale();
    /// Metres; 0 in a venue without a map scale.
    static float distanceBetweenPositions(stage::Vec2 a, stage::Vec2 b);
    static float bearingBetweenPositions(stage::Vec2 a, stage::Vec2 b);

    /// The bearing of the line fitted to the first n points, heading from the first to the last. Points that follow an
    /// axis exactly fit perfectly; points that all coincide have an `rSquared` of 0.
    static float bearingByApplyingLLS(const std::vector<double>& xs, const std::vector<double>& ys, int n,
                                      double& slope, double& intercept, double& rSquared);

    static float displacementDiffFromAcceleration(double speed, double acceleration, double time) {
        return static_cast<float>(speed * time + acceleration * time * time / 2);
    }
};

}  // namespace LUM
