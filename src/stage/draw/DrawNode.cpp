/*
 * Turns each shape into capsules and triangles of one mesh, which draw hands to the canvas whole.
 * Dots are segments without length, and circles are rings of lines.
 */
#include "stage/draw/DrawNode.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "stage/draw/Canvas.h"

namespace stage {

void DrawNode::drawDot(Vec2 centre, float radius, Color color) {
    drawSegment(centre, centre, radius, color);
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color color) {
    mesh_->addCapsule(from, to, {radius, 0}, color);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& corners, Color fill, float borderWidth, Color border) {
    // Checked up front because addTriangle takes any number, and so that no part of a polygon is
    // added without the rest.
    if (!std::all_of(corners.begin(), corners.end(), isFinite)) return;
    // A fan around the first corner, which needs a convex shape: four corners give the triangles
    // 0, 1, 2 and 0, 2, 3.
    for (std::size_t i = 2; i < corners.size(); ++i) mesh_->addTriangle(corners[0], corners[i - 1], corners[i], fill);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The modulus closes the outline. A border width of 0 adds nothing, since addCapsule
        // rejects a thickness of 0.
        drawSegment(corners[i], corners[(i + 1) % corners.size()], borderWidth / 2, border);
    }
}

void DrawNode::drawLine(Vec2 from, Vec2 to, Color color) {
    mesh_->addCapsule(from, to, {0, lineWidth_ / 2}, color);
}

void DrawNode::drawCircle(Vec2 centre, float radius, int segments, Color color) {
    const auto corner = [&](int index) {
        const float angle = glm::two_pi<float>() * index / segments;
        return centre + radius * Vec2(std::cos(angle), std::sin(angle));
    };
    for (int i = 0; i < segments; ++i) drawLine(corner(i), corner(i + 1), color);
}

void DrawNode::draw(Canvas& canvas, const Placement& at) {
    canvas.drawMesh(at, *mesh_);
}

}  // namespace stage
