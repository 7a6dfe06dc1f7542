#pragma once

#include <vector>

#include "mapview/FloorPlan.h"
#include "mapview/places/GiftBox.h"
#include "mapview/places/ViewPose.h"

namespace LUM {

/// The gift boxes of one floor. The host may rebuild them from inside any call that it gets.
class GiftBoxes {
public:
    const std::vector<RefPtr<GiftBox>>& all() const { return boxes_; }

    /// Replaces the boxes by those of the coupon document. They show from the next `followView`.
    void build(stage::Node& layer, int mapId, const FloorPlan& plan);
    void clear();
    void markPlayed(int giftBoxId);

    /// Also follows the clock and the user.
    void followView(const ViewPose& pose);
    /// Tells the host of every box under the finger.
    void reportTap(const stage::Touch& touch) const;

private:
    std::vector<RefPtr<GiftBox>> boxes_;
    bool areNew_ = false;
};

}  // namespace LUM
