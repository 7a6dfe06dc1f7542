#include "host/HostHooks.h"

#include "base/Immortal.h"
#include "host/HostClasses.h"

void CoreEngineCallback::onEngineInitialDone() {
    LUM::hostConfig.call("onMapEngineInitialFinish");
}

namespace LUM {
namespace {

/// A hook that calls `method` with all its arguments.
auto forwardTo(const char* method) {
    return [method](const auto&... arguments) { hostConfig.call(method, arguments...); };
}

/// A hook that calls `method` with none.
auto notify(const char* method) {
    return [method](const auto&...) { hostConfig.call(method); };
}

auto forwardIdTo(const char* method) {
    return [method](const Data::POI& poi) { hostConfig.call(method, poi.getId()); };
}

void sendStepMessage(int step, const std::string& text, const std::string& subText, const std::string& icon,
                     float seconds, float metres, int /*pathType*/) {
    hostConfig.call("onStepMessageUpdate", step, text, subText, icon, seconds, metres);
}

void sendShare(float x, float y, float floorId, const std::string& poiId, int shareType) {
    ShareType{shareType} == ShareType::PointOfInterest ? sharePoiWithHost(poiId) : sharePositionWithHost(x, y, floorId);
}

}  // namespace

void installHostHooks() {
    static Immortal<CoreEngineCallback> callback;
    CoreEngine& engine = coreEngine();
    engine.setCallback(callback.get());
    engine.removeMapModeChangedCallback(callback.get());
    engine.addMapModeChangedCallback(
        callback.get(), [](EngineMapMode mode) { hostConfig.call("onMapModeChanged", static_cast<int>(mode)); });

    engine.selectPOIPinCallback = forwardIdTo("onSelectPOIPin");
    engine.selectPOICallback = forwardIdTo("onSelectPOI");
    engine.deselectPOICallback = notify("OnDiselectPOI");
    engine.selectedMapLocationCallback = notify("onSelectedMapLocation");
    engine.arrivalDestinationCallback = notify("onArrivalDestination");
    engine.byPassDestinationCallback = notify("onByPassDestination");
    engine.rerouteCallback = notify("OnReroute");
    engine.stepMessageUpdateCallback = sendStepMessage;
    engine.stepUpdateCallback = forwardTo("onStepUpdate");
    engine.compassClickedCallback = notify("onCompassClicked");
    engine.locationShareCallback = sendShare;
    engine.mapSceneInitFinishCallback = notify("onMapSceneInitFinish");
}

void sharePoiWithHost(const std::string& poiId) {
    const std::string link = coreEngine().getSharePOIPath(poiId);
    hostConfig.call("onLocationShare", coreEngine().getSharePOIMessage(poiId), link);
}

void sharePositionWithHost(float x, float y, float floorId) {
    const std::string link = coreEngine().getShareCoordinatePath(x, y, floorId);
    hostConfig.call("onLocationShare", coreEngine().getShareCoordinateMessage(x, y, floorId), link);
}

}  // namespace LUM
