/*
 * Stores the nodes, record and flags of one place and answers hit tests against those nodes.
 * Creation takes the region, image and banner; the marker and the push pin are set afterwards, and
 * until then isIntersectedPin reports no hit and the push pin switches do nothing.
 */
#include "mapview/places/PointOfInterest.h"

namespace LUM {
namespace {

using stage::Node;
using stage::Touch;
using stage::Vec2;

constexpr float kDebugCornerRadius = 2;
constexpr int kDebugCornerSegments = 12;

// Null counts as a miss, so callers may pass a node that was never set.
bool hits(const Touch& touch, const Node* node) {
    return node && node->containsWindowPoint(touch.location);
}

}  // namespace

RefPtr<PointOfInterest> PointOfInterest::create(int id, RefPtr<Node> region, RefPtr<Node> image,
                                                RefPtr<Node> proximityPin, std::vector<Vec2> regionPoints,
                                                Vec2 position, int mapId, std::vector<int> nodeIds, Data::POI record) {
    return makeRef<PointOfInterest>(id, Nodes{std::move(region), std::move(image), std::move(proximityPin)},
                                    std::move(regionPoints), position, mapId, std::move(nodeIds), std::move(record));
}

PointOfInterest::PointOfInterest(int id, Nodes nodes, std::vector<Vec2> regionPoints, Vec2 position, int mapId,
                                 std::vector<int> nodeIds, Data::POI record)
    : poiId_(id),
      mapId_(mapId),
      position_(position),
      nodeIds_(std::move(nodeIds)),
      regionPoints_(std::move(regionPoints)),
      data_(std::move(record)),
      nodes_(std::move(nodes)) {}

void PointOfInterest::showPushPin() {
    if (pushPin_) pushPin_->setVisible(true);
}

void PointOfInterest::hidePushPin() {
    if (pushPin_) pushPin_->setVisible(false);
}

// The drawing hangs beside the region node, so switching it on has no effect until that node has a
// parent. Switching it off also drops the reference, and the next switch-on starts a fresh
// drawing.
void PointOfInterest::setDebugEnable(bool enable) {
    if (!enable) {
        if (debugDrawing_) debugDrawing_->removeFromParent();
        debugDrawing_ = nullptr;
        return;
    }
    if (!debugDrawing_) {
        Node* parent = nodes_.region ? nodes_.region->getParent() : nullptr;
        if (!parent) return;
        debugDrawing_ = stage::DrawNode::create();
        debugDrawing_->setContentSize(nodes_.region->getContentSize());
        debugDrawing_->setAnchorPoint(nodes_.region->getAnchorPoint());
        parent->addChild(debugDrawing_);
    }
    for (std::size_t i = 0; i < regionPoints_.size(); ++i) {
        debugDrawing_->drawCircle(regionPoints_[i], kDebugCornerRadius, kDebugCornerSegments, stage::color::kBlue);
        // The first point has no predecessor, so four points give four circles and three lines.
        if (i > 0) debugDrawing_->drawLine(regionPoints_[i - 1], regionPoints_[i], stage::color::kRed);
    }
}

bool PointOfInterest::isIntersectedRegion(const Touch& touch) const {
    return hits(touch, nodes_.region);
}

bool PointOfInterest::isIntersectedPin(const Touch& touch) const {
    return hits(touch, marker_);
}

bool PointOfInterest::isIntersectedProximityPin(const Touch& touch) const {
    // hits() comes first and covers null, so the visibility call is reached only with a banner.
    return hits(touch, nodes_.proximityPin) && nodes_.proximityPin->isVisible();
}

}  // namespace LUM
