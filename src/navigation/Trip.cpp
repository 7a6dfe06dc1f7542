/*
 * Moves the trip from one route to another and keeps its figures in step. Choosing an alternative
 * raises the serial and measures at once, whereas follow does neither and leaves both to its
 * caller.
 */
#include "navigation/Trip.h"

#include "data/DataManager.h"

namespace LUM {

void Trip::follow(const std::vector<PathResult>& routes) {
    alternatives = routes;
    route = alternatives.front();
    startId = route.startVertex ? route.startVertex->id : kNoId;
    destinationNodeId = route.endVertex ? route.endVertex->id : kNoId;
    // The huge starting value makes the first distance measured count as the nearest so far.
    leastAlong = kNotStarted;
}

void Trip::chooseAlternative(int index) {
    if (index < 0 || index >= static_cast<int>(alternatives.size())) return;
    ++serial;
    route = alternatives[index];
    leastAlong = kNotStarted;
    measure(true);
}

void Trip::beginAnew() {
    ++serial;
    arrived = false;
    announcedStep = NavigationStep::None;
    // Only a finished step goes back to OnTheWay; a step still in progress stays as it is.
    if (step == NavigationStep::Arrived || step == NavigationStep::Bypassed) step = NavigationStep::OnTheWay;
}

void Trip::clear() {
    ++serial;
    route = PathResult::NONE;
    startId = destinationNodeId = kNoId;
    arrived = false;
    step = NavigationStep::None;
    leaveSpecialStep();
}

void Trip::measure(bool storeTotals) {
    const RouteFigures figures = measureRoute(route);
    // This must compare before remaining is overwritten: a different special edge starts its
    // linger count from zero.
    if (isSpecial(figures.specialPathType) && figures.specialEdgeId != remaining.specialEdgeId) specialStepKeep = 0;
    remaining = figures;
    if (storeTotals) total = figures;
}

void Trip::leaveSpecialStep() {
    specialStepKeep = 0;
    remaining.specialStep = 0;
}

SPLocation Trip::destinationNodeLocation() const {
    const Data::Node* node = venueData().findNode(destinationNodeId);
    return node ? SPLocation(node->getX(), node->getY(), node->getZ(), node->getMapId())
                : SPLocation(-1, -1, 0, kNoFloor);
}

}  // namespace LUM
