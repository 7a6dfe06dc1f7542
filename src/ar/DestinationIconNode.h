#pragma once

#include "ar/OffScreenClueIconNode.h"
#include "data/records/Map.h"
#include "route/PathResult.h"

namespace LUM {

/// Marks in the camera image where the walk on this floor ends: with a pin, or with a clue at the edge while that place
/// is out of view. It belongs at the centre of the window.
class DestinationIconNode : public stage::Node {
public:
    static RefPtr<DestinationIconNode> create() { return stage::create<DestinationIconNode>(); }

    /// `contentHeight` is the floor's, in points. The header and the footer are controls that cover the camera image.
    /// The pitch and the camera's view angle are degrees; without a usable view angle nothing is shown.
    void drawIcon(const PathResult& route, float contentHeight, float pitch, float headerHeight, float footerHeight,
                  float fieldOfView);

    /// The nodes up to the first change of floor.
    static PathResult getFirstSubPath(const PathResult& route);
    /// The type of the path that leaves the floor at `node`; `Walk` where the route ends, and otherwise `None`.
    static Edge::PathType getDestinationType(const PathNode& node);
    /// The floor that the route's first lift leads to, or an empty record.
    static Data::Map getCurrentFloor(const PathResult& route);

    // Null until something is drawn.
    stage::Sprite* pin() const { return pin_; }
    OffScreenClueIconNode* clue() const { return clue_; }

private:
    void build();
    bool acceptsViewAngle(float degrees);
    void showPinOrClue(bool pinIsInView);
    void moveTowards(stage::Vec2 pinPosition, float pinScale, stage::Vec2 cluePosition);

    RefPtr<stage::Sprite> pin_;
    RefPtr<OffScreenClueIconNode> clue_;
    bool reportedViewAngle_ = false;
};

}  // namespace LUM
