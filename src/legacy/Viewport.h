#pragma once

#include "legacy/MapCoord.h"
#include "legacy/Pose.h"
#include "mapview/camera/ScaleLimits.h"

namespace LUM::legacy {

/// Puts a view coordinate on two nodes: the root takes its offset, rotation and scale, and the floor inside the root
/// its position. Everybody changes `coord` freely, and nothing moves until `apply`.
class Viewport {
public:
    static constexpr float kGlideSeconds = 0.3F;

    /// Which parts are animated.
    struct Glide {
        bool offset = false;
        bool rotation = false;
        bool scale = false;
        bool position = false;
    };

    Viewport();

    const RefPtr<stage::Node>& root() const { return root_; }
    MapCoord& coord() { return coord_; }
    const MapCoord& coord() const { return coord_; }

    /// Adds a floor to the root, in front of the last one, and takes the zoom limits from its height.
    void setFloor(const RefPtr<stage::Node>& floor);
    void limitScale() { coord_.scale = limits_.clamp(coord_.scale, /*inOverview=*/false); }

    /// Needs a floor.
    void apply(Glide glide);
    /// Puts the nodes where their animations lead.
    void settle();
    Pose pose() const { return {root_->getScale(), root_->getRotation()}; }

private:
    RefPtr<stage::Node> root_ = stage::Node::create();
    RefPtr<stage::Node> floor_;
    MapCoord coord_;
    MapCoord applied_;
    ScaleLimits limits_;
};

}  // namespace LUM::legacy
