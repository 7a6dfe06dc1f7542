#pragma once

#include <map>

#include "mapview/FloorPlan.h"
#include "mapview/debug/BeaconNode.h"
#include "stage/draw/Sprite.h"
#include "stage/text/Label.h"

namespace LUM {

/// What a tester sees on one floor: the route graph with its ids, the beacons, a red dot at the raw position and a
/// "white" dot (it is magenta) to measure from. It starts hidden, and holds nothing until it is first shown.
class DebugDisplay : public stage::Node {
public:
    /// It belongs on the floor's tile map, and brings its local z. `distanceLabel` may be null.
    static RefPtr<DebugDisplay> create(int floorId, const FloorPlan& plan, RefPtr<stage::Label> distanceLabel);

    /// The text of the distance between the dots, in its place on the screen. A scene keeps one for all its floors.
    static RefPtr<stage::Label> createDistanceLabel();

    DebugDisplay(int floorId, const FloorPlan& plan, RefPtr<stage::Label> distanceLabel);

    /// Shows or hides the display and the label by the engine's debug switch, and brings what shows up to date.
    void refresh();

    /// In the tile map's points. The place is stored, and holds for every floor and for the next run.
    void moveWhiteDot(stage::Vec2 point);
    static stage::Vec2 getWhiteDotPosition();

    /// The last with that major number. Null when there is none, as before the display is first shown.
    BeaconNode* findBeaconNode(int major) const;

    void setVisible(bool visible) override;

private:
    void build();
    void addBeacons();
    void refreshBeacons();

    int floorId_;
    FloorPlan plan_;
    RefPtr<stage::Label> distanceLabel_;

    RefPtr<stage::Sprite> redDot_;
    RefPtr<stage::Sprite> whiteDot_;
    std::map<int, RefPtr<BeaconNode>> beaconNodes_;
};

}  // namespace LUM
