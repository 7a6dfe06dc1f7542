#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "legacy/ImageHelper.h"
#include "legacy/PoiEntry.h"
#include "legacy/Pose.h"
#include "legacy/PromotionPin.h"
#include "mapview/FloorPlan.h"
#include "mapview/places/PointOfInterest.h"

namespace LUM::legacy {

/// The points of interest of one floor. Its downloads end with it.
///
///      .---.
///      |   |(x)   the marker, seen while the point is selected or promoted: `regionNode` and `marker`
///      '-.-'
///       (#)       the category's icon: `imageNode`
///       Name      its label
class PoiMarkers : public stage::Node {
public:
    using Points = std::vector<RefPtr<PointOfInterest>>;

    static constexpr int kCloseButtonTag = 999;

    struct Tap {
        RefPtr<PointOfInterest> point;  ///< Null for a tap on nothing.
        bool isOnPin = false;           ///< The point was selected already, and its marker was hit.
    };

    /// `region` is the proximity region that the user is in. `onClose` hears the close buttons.
    PoiMarkers(std::int64_t region, std::function<void()> onClose);

    void add(const PoiEntry& entry, int mapId, const FloorPlan& plan);
    const Points& points() const { return points_; }
    void applyPose(const Pose& pose);

    /// Fades a point's marker in or out, unless its flag says so already.
    static void setShown(PointOfInterest& point, bool shown);
    /// Selects what was hit, and tells what that was. Without `allTappable` only promoted points can be hit.
    Tap tap(const stage::Touch& touch, bool allTappable);

    /// Pins of earlier regions stay.
    void promote(std::int64_t region);
    void endPromotions();

private:
    /// Null unless the current region promotes the point.
    const PromotionPin* pinOf(const PointOfInterest& point) const;
    Tap hitTest(const stage::Touch& touch, bool allTappable) const;
    void loadPicture(PointOfInterest& point);
    void addCloseButton(stage::Node& marker);

    std::int64_t region_;
    std::function<void()> onClose_;
    Points points_;
    ImageHelper images_;
};

}  // namespace LUM::legacy
