#pragma once

#include "data/records/Map.h"
#include "legacy/FixedListLayer.h"
#include "legacy/MapConfig.h"
#include "legacy/PoiMarkers.h"
#include "mapview/route/CurrentLocationNode.h"
#include "mapview/route/ResultPathNode.h"
#include "navigation/SPLocation.h"
#include "stage/draw/Sprite.h"

namespace LUM::legacy {

/// One floor: the backdrop, which has the size of the floor's image, and all that is drawn on it. A change of floor
/// makes a new one.
class FloorView : public stage::Sprite {
public:
    enum class Direction { Up, Down };

    static constexpr float kTransitionSeconds = 0.4F;

    FloorView(const Data::Map& map, int index);
    bool init() override;

    int index() const { return index_; }
    int mapId() const { return mapId_; }
    const std::string& name() const { return name_; }
    FloorPlan plan() const { return FloorPlan(getContentSize().height); }

    stage::Sprite& image() const { return *image_; }
    const FixedListLayer& fixedLists() const { return *fixedLists_; }
    PoiMarkers& pois() const { return *pois_; }
    ResultPathNode& route() const { return *route_; }
    stage::Node& destinationMarker() const { return *destinationMarker_; }
    CurrentLocationNode& user() const { return *user_; }
    stage::Node& debugDot() const { return *debugDot_; }
    stage::Node& beaconLayer() const { return *beaconLayer_; }
    stage::DrawNode& pathDebugNode() const { return *pathDebugNode_; }
    /// Null until `addWalker`.
    stage::Node* walker() const { return walker_; }

    void setPois(const RefPtr<PoiMarkers>& pois);
    void setFixedLists(const FixedLists& lists) { fixedLists_->show(lists, index_, plan(), kTransitionSeconds); }
    void applyConfig(const MapConfig& config);
    /// Replaces the last one.
    void addWalker();

    /// A fix on no floor is on every floor.
    bool holds(const SPLocation& fix) const { return fix.floor == mapId_ || fix.floor == kNoFloor; }
    /// The user's marker glides there. It is hidden by a fix on another floor.
    void showFix(const SPLocation& fix);
    /// Draws this floor's share of the route, and keeps markers and labels upright and at their size.
    void applyPose(const Pose& pose, const PathResult& route, float userDegrees);

    /// Brings `image` in, and fades out and then removes `previous`.
    void playTransition(Direction direction, stage::Node& previous, stage::Node& image);
    void finishTransition();

protected:
    void onExit() override { finishTransition(); }

private:
    /// The nodes of a transition under way.
    struct Transition {
        RefPtr<stage::Node> previous;
        RefPtr<stage::Node> image;
        RefPtr<stage::Node> ghost;  ///< The picture of a floor that flies in or out.
    };

    void addGround();
    RefPtr<stage::Node> addGhost(RefPtr<stage::Texture> texture, const stage::Node& image);

    int index_;
    int mapId_;
    std::string name_;
    stage::Size planSize_;  ///< By the floor's record, in floor-plan units.

    RefPtr<stage::Sprite> rightBackdrop_;
    RefPtr<stage::Sprite> image_;
    RefPtr<stage::DrawNode> pathDebugNode_ = stage::DrawNode::create();
    RefPtr<ResultPathNode> route_ = ResultPathNode::create();
    RefPtr<stage::Node> debugDot_;
    RefPtr<stage::Node> beaconLayer_ = Node::create();
    RefPtr<FixedListLayer> fixedLists_ = stage::create<FixedListLayer>();
    RefPtr<PoiMarkers> pois_;
    RefPtr<CurrentLocationNode> user_ = CurrentLocationNode::create();
    RefPtr<stage::Node> walker_;
    RefPtr<stage::Node> destinationMarker_;
    Transition transition_;
};

}  // namespace LUM::legacy
