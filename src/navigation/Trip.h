#pragma once

#include <limits>
#include <vector>

#include "navigation/Destination.h"
#include "navigation/Modes.h"
#include "navigation/RouteFigures.h"
#include "route/PathResult.h"

namespace LUM {

/// The route that the user follows, and how far they have come.
struct Trip {
    static constexpr double kNotStarted = std::numeric_limits<float>::max();

    PathResult route;
    std::vector<PathResult> alternatives;
    Destination destination;
    int startId = kNoId;  ///< The vertices that the route was searched between.
    int destinationNodeId = kNoId;
    /// Changes whenever the host clears or replaces the route. Work that has called out to the host checks it, and
    /// stops if the trip that it began on is gone.
    unsigned serial = 0;

    RouteFigures total;
    RouteFigures remaining;
    double leastAlong = kNotStarted;  ///< The nearest that the user has been to the end, in floor-plan units.

    NavigationStep step = NavigationStep::None;
    NavigationStep announcedStep = NavigationStep::None;
    int specialStepKeep = 0;  ///< Counts the updates for which an escalator, stairs or lift step lingers.
    bool arrived = false;

    /// Follows the first of `routes`, which must not be empty.
    void follow(const std::vector<PathResult>& routes);
    /// An index out of range changes nothing.
    void chooseAlternative(int index);
    /// The host has asked for a new route, so an arrival on the old one is history.
    void beginAnew();
    /// Keeps the alternatives, the destination and the figures.
    void clear();

    void measure(bool storeTotals);
    void leaveSpecialStep();

    /// Where the route ends, if that is a venue node; otherwise (-1, -1) on no floor.
    SPLocation destinationNodeLocation() const;
};

}  // namespace LUM
