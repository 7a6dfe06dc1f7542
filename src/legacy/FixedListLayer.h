#pragma once

#include "legacy/FixedLists.h"
#include "legacy/Pose.h"
#include "mapview/FloorPlan.h"

namespace LUM::legacy {

/// What one floor shows of the fixed lists.
class FixedListLayer : public stage::Node {
public:
    bool init() override;

    /// Replaces what it showed. The facility icons stay unseen for `delaySeconds`.
    void show(const FixedLists& lists, int floorIndex, const FloorPlan& plan, float delaySeconds);
    void applyPose(const Pose& pose);

    const stage::Node& placeLabels() const { return *placeLabels_; }
    const stage::Node& tenantLabels() const { return *tenantLabels_; }
    const stage::Node& facilityIcons() const { return *facilityIcons_; }

protected:
    void onExit() override { revealIcons(); }

private:
    void revealIcons();

    RefPtr<stage::Node> placeLabels_ = Node::create();
    RefPtr<stage::Node> tenantLabels_ = Node::create();
    RefPtr<stage::Node> facilityIcons_ = Node::create();
};

}  // namespace LUM::legacy
