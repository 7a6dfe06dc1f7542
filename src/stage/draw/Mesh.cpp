/*
 * Stores capsules and triangles as groups of four vertices in one format. Each vertex passes
 * through add, which also widens the bounds that the canvas tests and marks the mesh as changed.
 */
#include "stage/draw/Mesh.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace stage {
namespace {

constexpr Vec2 kAlongX{1, 0};

/// A triangle is drawn as the very middle of a wide capsule, which covers every pixel fully.
constexpr Mesh::Radius kSolid{0, 16};

}  // namespace

void Mesh::addCapsule(Vec2 a, Vec2 b, Radius radius, Color color) {
    const float length = glm::distance(a, b);
    const float thickness = radius.inNode + radius.inWindow;
    // Infinite or NaN input shows up in these two sums, so it never reaches the bounds.
    if (!std::isfinite(length) || !std::isfinite(thickness) || thickness <= 0) return;

    // A dot has no direction, and dividing by its length of 0 would give NaN.
    const Vec2 axis = length > 0 ? (b - a) / length : kAlongX;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        add({corner.x < 0 ? a : b, axis, corner, length / 2, radius, color});
    }
}

void Mesh::addTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
    // The third corner comes twice to fill the group of four; the second half of the quad has no
    // area.
    for (const Vec2 position : {a, b, c, c}) add({position, kAlongX, Vec2(0), 0, kSolid, color});
}

void Mesh::setAlpha(std::uint8_t alpha) {
    for (Vertex& vertex : vertices_) {
        changed_ = changed_ || vertex.color.a != alpha;
        vertex.color.a = alpha;
    }
}

void Mesh::clear() {
    vertices_.clear();
    widestWindowRadius_ = 0;
}

void Mesh::add(const Vertex& vertex) {
    // The first vertex starts the bounds afresh, also after clear, so that they do not stretch to
    // the origin or to old shapes.
    if (vertices_.empty()) lowest_ = highest_ = vertex.position;
    lowest_ = glm::min(lowest_, vertex.position - vertex.radius.inNode);
    highest_ = glm::max(highest_, vertex.position + vertex.radius.inNode);
    widestWindowRadius_ = std::max(widestWindowRadius_, vertex.radius.inWindow);
    vertices_.push_back(vertex);
    changed_ = true;
}

}  // namespace stage
