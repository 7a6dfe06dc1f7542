#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/records/POI.h"
#include "stage/draw/DrawNode.h"
#include "stage/input/Touch.h"
#include "stage/scene/Node.h"

namespace LUM {

/// Ties the nodes drawn for one point of interest to its record. It is no node itself, and its flags only record what
/// its owner has done to the nodes.
class PointOfInterest : public Ref {
public:
    struct Nodes {
        RefPtr<stage::Node> region;        ///< Its content rectangle is the touch region.
        RefPtr<stage::Node> image;         ///< Marks the point while it is selected.
        RefPtr<stage::Node> proximityPin;  ///< The push banner, or null.
    };

    /// `position` is in floor-plan units, and `regionPoints` serve the debug drawing alone.
    static RefPtr<PointOfInterest> create(int id, RefPtr<stage::Node> region, RefPtr<stage::Node> image,
                                          RefPtr<stage::Node> proximityPin, std::vector<stage::Vec2> regionPoints,
                                          stage::Vec2 position, int mapId, std::vector<int> nodeIds, Data::POI record);

    PointOfInterest(int id, Nodes nodes, std::vector<stage::Vec2> regionPoints, stage::Vec2 position, int mapId,
                    std::vector<int> nodeIds, Data::POI record);

    int poiId() const { return poiId_; }
    int getMapID() const { return mapId_; }
    stage::Vec2 position() const { return position_; }
    const std::vector<int>& nodeIds() const { return nodeIds_; }
    const Data::POI& getData() const { return data_; }
    /// The address of the selection marker's image.
    const std::string& getNormalImageKey() const { return normalImageKey_; }
    void setNormalImageKey(std::string key) { normalImageKey_ = std::move(key); }

    // Nodes

    stage::Node* regionNode() const { return nodes_.region; }
    stage::Node* imageNode() const { return nodes_.image; }
    stage::Node* proximityPinNode() const { return nodes_.proximityPin; }
    /// The category's image, which takes the taps. Null until it is set.
    stage::Node* marker() const { return marker_; }
    void setMarker(RefPtr<stage::Node> marker) { marker_ = std::move(marker); }
    stage::Node* pushPinNode() const { return pushPin_; }
    void setPushPinNode(RefPtr<stage::Node> pin) { pushPin_ = std::move(pin); }
    void showPushPin();
    void hidePushPin();
    /// Draws the region points beside the region node, or removes that drawing.
    void setDebugEnable(bool enable);

    // Flags

    /// Whether the point is selected or shows its banner.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether the banner takes the selection marker's place.
    bool showProximity() const { return showProximity_; }
    void setShowProximity(bool show) { showProximity_ = show; }
    bool isInsideMapScaleRange() const { return insideMapScaleRange_; }
    void setInsideMapScaleRange(bool inside) { insideMapScaleRange_ = inside; }

    // Hit tests. Only the banner has to be visible for a hit.

    bool isIntersectedRegion(const stage::Touch& touch) const;
    bool isIntersectedPin(const stage::Touch& touch) const;
    bool isIntersectedProximityPin(const stage::Touch& touch) const;

private:
    int poiId_;
    int mapId_;
    stage::Vec2 position_;
    std::vector<int> nodeIds_;
    std::vector<stage::Vec2> regionPoints_;
    Data::POI data_;
    std::string normalImageKey_;

    Nodes nodes_;
    RefPtr<stage::Node> marker_;
    RefPtr<stage::Node> pushPin_;
    RefPtr<stage::DrawNode> debugDrawing_;

    bool visible_ = false;
    bool showProximity_ = false;
    bool insideMapScaleRange_ = false;
};

}  // namespace LUM
