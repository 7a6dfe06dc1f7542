/*
 * Builds the outline of a rounded rectangle as a list of points. The four corners are cubic curves
 * that approximate quarter circles, and their samples are joined in the order of the table. A
 * larger segment count gives rounder corners at the cost of more points.
 */
#include "mapview/places/RoundedRect.h"

#include <algorithm>

namespace LUM {
namespace {

using stage::Vec2;

/// How far from the corner the control points of a quarter circle lie, in radii.
constexpr float kControlInset = 0.44777155F;

Vec2 pointAt(const CubicBezier& curve, float t) {
    const float u = 1 - t;
    return u * u * u * curve[0] + 3 * u * u * t * curve[1] + 3 * u * t * t * curve[2] + t * t * t * curve[3];
}

}  // namespace

std::vector<Vec2> sampleBezier(const CubicBezier& curve, int count) {
    std::vector<Vec2> points(std::max(count, 0));
    // A count of 4 gives the parameters 0, 0.25, 0.5 and 0.75. With zero or less the loop does not
    // run, so nothing is divided by the count.
    for (int i = 0; i < count; ++i) points[i] = pointAt(curve, static_cast<float>(i) / static_cast<float>(count));
    return points;
}

std::vector<Vec2> roundedRectOutline(stage::Size size, float radius, int segmentsPerCorner) {
    const auto [w, h] = size;
    const float r = radius;
    const float q = kControlInset * radius;
    const CubicBezier corners[] = {
        {{{0, r}, {0, q}, {q, 0}, {r, 0}}},
        {{{w - r, 0}, {w - q, 0}, {w, q}, {w, r}}},
        {{{w, h - r}, {w, h - q}, {w - q, h}, {w - r, h}}},
        {{{r, h}, {q, h}, {0, h - q}, {0, h - r}}},
    };

    std::vector<Vec2> outline;
    for (const CubicBezier& corner : corners) {
        const std::vector<Vec2> arc = sampleBezier(corner, segmentsPerCorner);
        outline.insert(outline.end(), arc.begin(), arc.end());
    }
    // With 4 segments per corner this makes 4 * 4 + 1 = 17 points. An empty vector has no front to
    // repeat.
    if (!outline.empty()) outline.push_back(outline.front());
    return outline;
}

}  // namespace LUM
