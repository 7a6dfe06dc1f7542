#pragma once

#include <cstdint>
#include <vector>

#include "stage/Color.h"
#include "stage/Create.h"
#include "stage/Geometry.h"
#include "stage/draw/GpuName.h"

namespace stage {

/// The shapes of a draw node, in its own space, four vertices each. They stay on the GPU until they change.
///
/// A capsule's vertices lie on its two ends. The renderer pushes them out to the corners, far enough for the radius
/// and for a smooth edge at the scale of the moment.
///
///     (-1, 1) +---------------+ (1, 1)
///             |  a ------> b  |
///    (-1, -1) +---------------+ (1, -1)
class Mesh : public Ref {
public:
    /// The two parts add up.
    struct Radius {
        float inNode = 0;
        float inWindow = 0;  ///< Points that no transform scales.
    };

    struct Vertex {
        Vec2 position;
        Vec2 axis;    ///< From a to b, of length 1.
        Vec2 corner;  ///< Zero leaves the vertex in its place.
        float halfLength;
        Radius radius;
        Color color;
    };

    /// All the points within `radius` of the line from `a` to `b`.
    void addCapsule(Vec2 a, Vec2 b, Radius radius, Color color);
    void addTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);
    void setAlpha(std::uint8_t alpha);
    void clear();

    const std::vector<Vertex>& vertices() const { return vertices_; }
    /// Around all the shapes, but for their radii in the window.
    Rect bounds() const { return {lowest_.x, lowest_.y, highest_.x - lowest_.x, highest_.y - lowest_.y}; }
    float widestWindowRadius() const { return widestWindowRadius_; }

private:
    friend class Painter;

    void add(const Vertex& vertex);

    std::vector<Vertex> vertices_;
    Vec2 lowest_{0};
    Vec2 highest_{0};
    float widestWindowRadius_ = 0;
    bool changed_ = false;
    GpuName gpuName_;
};

}  // namespace stage
