#pragma once

#include <cstdint>
#include <vector>

#include "stage/draw/Mesh.h"
#include "stage/scene/Node.h"

namespace stage {

/// Keeps shapes, in the order drawn, until it is cleared. Dots, segments and lines have smooth edges at any scale.
/// A shape with a number that is not finite is left out.
class DrawNode : public Node {
public:
    static RefPtr<DrawNode> create() { return stage::create<DrawNode>(); }

    void drawDot(Vec2 centre, float radius, Color color);
    /// With round caps.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color color);
    /// A convex polygon. The border is centred on its outline.
    void drawPolygon(const std::vector<Vec2>& corners, Color fill, float borderWidth = 0, Color border = color::kClear);

    /// For the lines and circles drawn from now on, in points of the window whatever the node's scale. It starts at 2.
    void setLineWidth(float width) { lineWidth_ = width; }
    void drawLine(Vec2 from, Vec2 to, Color color);
    /// An outline of `segments` lines.
    void drawCircle(Vec2 centre, float radius, int segments, Color color);

    /// Replaces the alpha of all that is drawn so far. The node's opacity, in contrast, multiplies it.
    void setAlphaOfShapes(std::uint8_t alpha) { mesh_->setAlpha(alpha); }
    void clear() { mesh_->clear(); }
    bool isEmpty() const { return mesh_->vertices().empty(); }

protected:
    void draw(Canvas& canvas, const Placement& at) override;

private:
    RefPtr<Mesh> mesh_ = makeRef<Mesh>();
    float lineWidth_ = 2;
};

}  // namespace stage
