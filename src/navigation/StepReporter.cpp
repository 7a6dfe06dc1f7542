/*
 * Reports the trip's present step to the host, the map view, the log and the analytics. `message`
 * and `figures` only put together what is to be said; `reportMessageAndStep` sends the text first
 * and then lets `reportStep` send the numbers. The trip remembers the step announced last, so that
 * an arrival or a bypass is celebrated when it begins and not with each report.
 */
#include "navigation/StepReporter.h"

#include <ctime>
#include <utility>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Text.h"

namespace LUM {
namespace {

constexpr int kArrivalVibrations = 2;
constexpr int kBypassVibrations = 1;

// The time is in UTC. Every step but `Arrived`, even `Bypassed`, is logged as on the way.
void logStep(NavigationStep step) {
    const std::time_t now = Clock::now();
    std::tm utc{};
    gmtime_r(&now, &utc);
    logDebug("_currentNavigationStep : %s %02d:%02d:%02d", step == NavigationStep::Arrived ? "Arrived" : "On the way",
             utc.tm_hour, utc.tm_min, utc.tm_sec);
}

void showStep(const MapViewRef& view, NavigationStep step) {
    switch (step) {
        case NavigationStep::Arrived: return view->onArrivedDestination();
        case NavigationStep::Bypassed: return view->onBypassDestination();
        default: return view->onStepMessageChange();
    }
}

}  // namespace

AnalyticsParameters tripParameters(const EngineState& state) {
    // The position as reported, not the user's vertex on the network.
    const SPLocation& source = state.user.reported;
    const SPLocation destination = state.trip.destinationNodeLocation();
    return {
        {"Source_level", std::to_string(source.floor)},
        {"Source_x", numberText(source.x)},
        {"Source_y", numberText(source.y)},
        {"Dest_level", std::to_string(destination.floor)},
        {"Dest_x", numberText(destination.x)},
        {"Dest_y", numberText(destination.y)},
    };
}

AnalyticsParameters tripParametersWithLift(const EngineState& state) {
    AnalyticsParameters parameters = tripParameters(state);
    // It reads the wrong way round, and existing reports rely on that.
    parameters["By_Lift"] = state.bestPathMode == BestPathMode::LiftOnly ? "NO" : "Yes";
    return parameters;
}

PathMessage StepReporter::message(BeaconType beaconType) const {
    const DataManager& venue = venueData();
    // Goes by the floor on display, not the user's. Without a view, or if the venue doesn't know
    // the floor, it counts as not static.
    const Data::Map* shownFloor = state_.view ? venue.findMap(state_.view->getCurrentFloorId()) : nullptr;
    const Trip& trip = state_.trip;
    const MessageContext context{trip.step, beaconType == BeaconType::Lift, shownFloor && shownFloor->isStaticMap(),
                                 state_.pois.get().withId(trip.destination.poiId)};
    return pathMessageOf(trip.route, context, venue);
}

StepFigures StepReporter::figures() const {
    const Trip& trip = state_.trip;
    const UserPosition& user = state_.user;
    // The two floors may differ: the reported one decides whether there is a target floor to name,
    // the vertex's is where the turn is looked for.
    return stepFiguresOf(trip.route, {trip.step, trip.remaining.specialStep, user.reported.floor, user.vertex->mapId});
}

void StepReporter::reportMessageAndStep(BeaconType beaconType) {
    const unsigned serial = state_.trip.serial;
    const PathMessage sent = message(beaconType);
    hooks_.stepMessageUpdateCallback(static_cast<int>(state_.trip.step), sent.text, {}, sent.icon, sent.seconds,
                                     sent.metres, static_cast<int>(sent.pathType));
    // The host may start another trip from within the callback. The numbers are then held back, as
    // they would belong to a different trip than the message just sent.
    if (state_.trip.serial == serial) reportStep();
}

void StepReporter::reportStep() {
    // Figures and step are both taken before anything outside is called, so they describe the same
    // moment.
    const StepFigures sent = figures();
    const NavigationStep step = state_.trip.step;
    logStep(step);

    // Stores the new step and compares the old one. A first `Arrived` gives two vibrations; a
    // second in a row finds itself stored and gives none.
    if (std::exchange(state_.trip.announcedStep, step) != step) {
        if (step == NavigationStep::Arrived) celebrate("Wayrex > Destination Arrived", kArrivalVibrations);
        if (step == NavigationStep::Bypassed) celebrate("Wayrex > Destination Bypassed", kBypassVibrations);
    }
    if (const MapViewRef view = state_.view) showStep(view, step);
    hooks_.stepUpdateCallback(static_cast<int>(step), sent.edgeId, sent.nextEdgeId, static_cast<int>(sent.turn),
                              sent.metres, sent.targetFloor);
}

// The event is logged even without a view; only the vibrations need one.
void StepReporter::celebrate(const char* event, int vibrations) const {
    analytics().logEvent(event, tripParametersWithLift(state_));
    if (const MapViewRef view = state_.view) view->playVibrations(vibrations);
}

}  // namespace LUM
