#pragma once

#include "stage/draw/DrawNode.h"

namespace LUM {

/// The you-are-here marker: a dot, and a beam that turns with the compass. Its accuracy region lies in a
/// node of its own, which is not shown.
class CurrentLocationNode : public stage::Node {
public:
    static RefPtr<CurrentLocationNode> create() { return stage::create<CurrentLocationNode>(); }

    bool init() override;

    /// Keeps the marker at its size on the screen while the camera has that scale.
    void applyView(float scale) { dot_->setScale(1 / scale); }

    /// The beam takes the engine's heading, which allows for the venue's direction, whatever is passed.
    void setCompassDirection(float degrees);
    float getCompassDirection() const { return compassDegrees_; }
    /// Turns the beam to a heading of the caller's own.
    void pointAlong(float degrees) { beam_->setRotation(degrees); }

    /// In points.
    void setRegionRadius(float radius) { regionRadius_ = radius; }
    float getRegionRedius() const { return regionRadius_; }
    void setRegionColor(stage::Color color);
    stage::Color getRegionColor() const { return regionColor_; }

    stage::Node* getDotNode() const { return dot_; }
    stage::DrawNode* getDrawNode() const { return region_; }

    // The marker looks the same however good the position is.
    void changeArrowColorByFixCount(int /*count*/) {}
    void changeAccuracyImage(int /*accuracy*/) {}

private:
    stage::Color regionColor_;
    float regionRadius_ = 6;
    float compassDegrees_ = 0;
    RefPtr<stage::DrawNode> region_ = stage::DrawNode::create();
    RefPtr<stage::Node> dot_ = Node::create();
    RefPtr<stage::Node> beam_;
};

}  // namespace LUM
