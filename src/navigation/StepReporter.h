#pragma once

#include "navigation/Analytics.h"
#include "navigation/EngineState.h"
#include "navigation/NavigationHooks.h"
#include "navigation/PathMessage.h"
#include "navigation/StepFigures.h"

namespace LUM {

/// "Source_level", "Source_x", "Source_y", "Dest_level", "Dest_x" and "Dest_y".
AnalyticsParameters tripParameters(const EngineState& state);
/// The same and "By_Lift".
AnalyticsParameters tripParametersWithLift(const EngineState& state);

/// Tells the host and the map view about the step that the user is at.
class StepReporter {
public:
    StepReporter(EngineState& state, const NavigationHooks& hooks) : state_(state), hooks_(hooks) {}

    PathMessage message(BeaconType beaconType) const;
    StepFigures figures() const;

    /// The step message, and then the step.
    void reportMessageAndStep(BeaconType beaconType);
    void reportStep();

private:
    void celebrate(const char* event, int vibrations) const;

    EngineState& state_;
    const NavigationHooks& hooks_;
};

}  // namespace LUM
