#pragma once

#include <array>
#include <vector>

#include "stage/Geometry.h"

namespace LUM {

using CubicBezier = std::array<stage::Vec2, 4>;

/// `count` points, evenly spaced in the curve's parameter. The end point is left to the next curve.
std::vector<stage::Vec2> sampleBezier(const CubicBezier& curve, int count);

/// Anticlockwise from the bottom-left corner, and closed by the first point again. Empty without segments.
std::vector<stage::Vec2> roundedRectOutline(stage::Size size, float radius, int segmentsPerCorner);

}  // namespace LUM
