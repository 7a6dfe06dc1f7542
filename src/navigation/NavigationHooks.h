#pragma once

#include <string>

#include "data/records/POI.h"
#include "navigation/Hook.h"
#include "navigation/SPLocation.h"
#include "route/PathResult.h"

namespace LUM {

/// Where the engine's events leave. A hook runs inside the operation that fires it, and may call back into the engine.
struct NavigationHooks {
    // Positions of special beacon types
    Hook<> entryPointCallback;
    Hook<const SPLocation&> entryPathCallback;
    Hook<double /*x*/, double /*y*/> entryLiftDetectedCallback;

    // The trip
    Hook<int /*step*/, const std::string& /*message*/, const std::string& /*subMessage*/, const std::string& /*icon*/,
         float /*seconds*/, float /*metres*/, int /*pathType*/>
        stepMessageUpdateCallback;
    Hook<int /*step*/, int /*edgeId*/, int /*nextEdgeId*/, int /*turn*/, int /*metres*/, int /*targetFloor*/>
        stepUpdateCallback;
    Hook<> rerouteCallback;
    /// Repeats on every position update at the destination.
    Hook<const PathResult&> arrivalDestinationCallback;
    Hook<const PathResult&> byPassDestinationCallback;
    Hook<int /*mapId*/> jumpToStaticMapCallback;
    Hook<> clearSearchResultCallback;

    // Selections
    Hook<const Data::POI&> selectPOICallback;
    Hook<const Data::POI&> selectPOIPinCallback;
    Hook<> deselectPOICallback;
    Hook<const SPLocation&> selectedMapLocationCallback;
    Hook<float /*x*/, float /*y*/, float /*floorId*/, const std::string& /*poiId*/, int /*shareType*/>
        locationShareCallback;

    // Fired by the map scene
    Hook<> mapSceneInitFinishCallback;
    Hook<> compassClickedCallback;
};

}  // namespace LUM
