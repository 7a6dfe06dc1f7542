#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "mapview/FloorPlan.h"
#include "mapview/route/FloorRoute.h"
#include "stage/scene/Node.h"

namespace LUM {

/// The arrows that stream along a route and fade at the end of each run.
///
/// No arrow has a state of its own. They ride on an endless belt that is measured from the end of the run, so they keep
/// their places while the route shortens at its start:
///
///       start |   >         >         >         >    | end          arrow n is n * kSpacing - travelled
///                 4         3         2         1                   from the end
///
/// Each frame, pooled sprites are put where the belt crosses the window. Lengths are in floor-plan units.
class ArrowTrail : public stage::Node {
public:
    static constexpr double kSpacing = 30;
    static constexpr double kUnitsPerSecond = 30;
    static constexpr double kFadeSeconds = 0.2;
    /// Where more would be in view, only every second is shown, or every fourth, and so on.
    static constexpr std::size_t kMostArrows = 256;

    static RefPtr<ArrowTrail> create() { return stage::create<ArrowTrail>(); }

    /// Costs next to nothing for the legs that it already has.
    void follow(const std::vector<FloorRoute::Leg>& legs, const FloorPlan& plan);
    void setArrowScale(float scale);

    /// Lays arrows along the whole route at once.
    void fill();
    /// Lets one more arrow set out on each run.
    void addArrow();
    /// While it flows, new arrows keep setting out. Afterwards those on their way finish their runs.
    void setFlowing(bool flowing);
    bool isFlowing() const { return lastStart_ == kForever; }
    /// Takes all arrows away at once.
    void clear();

    void update(float seconds) override;

protected:
    void onEnter() override { scheduleUpdate(); }

private:
    static constexpr double kForever = std::numeric_limits<double>::infinity();

    struct Measure {
        double length;
        double toEnd;  ///< From the leg's end to its run's.
        double runLength;
    };

    /// The numbers of the arrows that are to be seen on a leg.
    struct Batch {
        std::size_t leg;
        double first;
        double last;
    };

    void measureLegs();
    /// Fills `batches_`, and tells how many arrows they hold.
    double findArrowsInView();
    void placeArrows();
    void placeArrow(stage::Node& arrow, std::size_t leg, double number) const;

    std::vector<FloorRoute::Leg> legs_;
    std::vector<Measure> measures_;
    std::vector<Batch> batches_;
    FloorPlan plan_{0};
    float arrowScale_ = 1;

    double travelled_ = 0;
    // The belt carries the arrows that set out between these two values of `travelled_`.
    double firstStart_ = -kForever;
    double lastStart_ = -kForever;
};

}  // namespace LUM
