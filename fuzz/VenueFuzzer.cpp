// A venue document, then a trip through it: searches, positions, and the rest of what a host does while its user
// walks. The document is all that comes before the first NUL byte; each step of the trip reads what it needs from the
// bytes after it.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "Harness.h"
#include "QuietMapView.h"
#include "data/DataManager.h"
#include "navigation/CoreEngine.h"

namespace LUM::fuzz {
namespace {

constexpr std::size_t kMostSteps = 48;
constexpr int kMostRoutes = 4;
/// A search from here starts at the user.
constexpr int kUser = -1;
/// How far a position strays from the place that it is near, in floor-plan units.
constexpr float kStray = 300;
/// A fix on the route strays a tenth as far.
constexpr float kStrayOnRoute = 10;
/// How many nodes along the route a walk goes at most from one fix to the next, unless it goes to the end.
constexpr std::size_t kStepsAhead = 3;
constexpr std::time_t kYear = 366 * 24 * 3600;
constexpr std::time_t kLongestWait = 2 * 24 * 3600;
constexpr float kFullCircle = 360;

enum class Step {
    PoiSearch,
    PlaceSearch,
    NodeSearch,
    EachSearch,
    Alternative,
    Fix,
    FixOnRoute,
    Mode,
    Wait,
    Reroute,
    Subpaths,
    Select,
    Reload,
    ResetCustom,
    Clear,
    Compass,
    Settings,
    Read,
    kMaxValue = Read,
};

/// Back to the state of a process that has seen no venue, as far as the host can tell.
void startAfresh(QuietMapView& view) {
    DataManager& venue = venueData();
    venue.parseJson("");
    venue.parseCouponJson("");
    venue.setGiftBoxJsonString("");

    CoreEngine& engine = coreEngine();
    engine.setMapSceneReference(&view);
    engine.resetEngine();
    engine.resetCustomLoc();
    engine.onExitIndoor();
    engine.onDeselectedPointOfInterestPin();
    engine.setConfig({});
    engine.setLangId(1);
    engine.setCurrentBestPathMode(BestPathMode::AllPaths);
    engine.setPreviewModeEnabled(false);
    engine.setRecenterModeEnabled(false);
    engine.setShowCurrentPathResult(false);
    view.floorId = 1;
}

class Trip : public DataRefreshListener {
public:
    Trip(FuzzedDataProvider& script, QuietMapView& view, std::string document);
    ~Trip();
    Trip(const Trip&) = delete;
    Trip& operator=(const Trip&) = delete;

    void take(Step step);
    void onDataUpdated() override { answer(); }

private:
    /// Where the engine, the scene or the venue calls back, the host may call in again.
    void listen();
    void answer();

    /// Mostly `typical`, moved a little; now and then a number that no host should send.
    float near(float typical);
    /// The id of a venue node, or now and then of none.
    int nodeId();
    int poiId();
    SPLocation placeNearNode();
    SPLocation placeOnRoute();
    /// Mostly a few routes or the venue's number; now and then any number at all.
    int count();
    BestPathMode mode() { return BestPathMode{script_.ConsumeIntegralInRange(-1, 3)}; }
    BeaconType beaconType();
    /// The user, or a venue node.
    int start() { return script_.ConsumeBool() ? kUser : nodeId(); }

    void searchToPoi();
    void searchToPlace();
    void searchBetweenNodes();
    void searchToEach();
    void fix(const SPLocation& place);
    void changeMode();
    void reload();
    void turn();
    void select();
    void read();
    void changeSettings();

    FuzzedDataProvider& script_;
    QuietMapView& view_;
    CoreEngine& engine_ = coreEngine();
    DataManager& venue_ = venueData();
    std::string document_;
    bool isAnswering_ = false;
};

Trip::Trip(FuzzedDataProvider& script, QuietMapView& view, std::string document)
    : script_(script), view_(view), document_(std::move(document)) {
    listen();
}

Trip::~Trip() {
    static_cast<NavigationHooks&>(engine_) = {};
    view_.onEvent = nullptr;
    venue_.removeRefreshListener(this);
}

void Trip::listen() {
    const auto answer = [this](const auto&...) { this->answer(); };
    engine_.entryPointCallback = answer;
    engine_.entryPathCallback = answer;
    engine_.entryLiftDetectedCallback = answer;
    engine_.stepMessageUpdateCallback = answer;
    engine_.stepUpdateCallback = answer;
    engine_.rerouteCallback = answer;
    engine_.arrivalDestinationCallback = answer;
    engine_.byPassDestinationCallback = answer;
    engine_.jumpToStaticMapCallback = answer;
    engine_.clearSearchResultCallback = answer;
    engine_.selectPOICallback = answer;
    engine_.selectPOIPinCallback = answer;
    engine_.deselectPOICallback = answer;
    engine_.selectedMapLocationCallback = answer;
    engine_.locationShareCallback = answer;
    view_.onEvent = answer;
    venue_.addRefreshListener(this);
}

/// Now and then one step of its own, though never from inside another such answer.
void Trip::answer() {
    constexpr int kOneIn = 4;
    if (isAnswering_ || script_.remaining_bytes() == 0 || script_.ConsumeIntegralInRange(1, kOneIn) != 1) return;
    isAnswering_ = true;
    take(script_.ConsumeEnum<Step>());
    isAnswering_ = false;
}

float Trip::near(float typical) {
    switch (script_.ConsumeIntegralInRange(0, 15)) {
        case 0: return script_.ConsumeFloatingPoint<float>();
        case 1: return std::numeric_limits<float>::quiet_NaN();
        case 2: return std::numeric_limits<float>::infinity();
        case 3: return -std::numeric_limits<float>::infinity();
        default: return typical + script_.ConsumeFloatingPointInRange(-kStray, kStray);
    }
}

int Trip::count() {
    if (script_.ConsumeIntegralInRange(0, 7) == 0) return script_.ConsumeIntegral<int>();
    return script_.ConsumeIntegralInRange(-1, kMostRoutes);
}

int Trip::nodeId() {
    const auto& nodes = venue_.nodes();
    if (nodes.empty() || script_.ConsumeIntegralInRange(0, 7) == 0) return script_.ConsumeIntegral<int>();
    return nodes[script_.ConsumeIntegralInRange<std::size_t>(0, nodes.size() - 1)].id;
}

int Trip::poiId() {
    const auto& pois = venue_.pois();
    if (pois.empty() || script_.ConsumeIntegralInRange(0, 7) == 0) return script_.ConsumeIntegral<int>();
    return pois[script_.ConsumeIntegralInRange<std::size_t>(0, pois.size() - 1)].id;
}

SPLocation Trip::placeNearNode() {
    const auto& nodes = venue_.nodes();
    if (nodes.empty()) return {near(0), near(0), 0, script_.ConsumeIntegral<int>()};
    const Data::Node& node = nodes[script_.ConsumeIntegralInRange<std::size_t>(0, nodes.size() - 1)];
    const int floor = script_.ConsumeIntegralInRange(0, 7) == 0 ? script_.ConsumeIntegral<int>() : node.mapId;
    return {near(node.x), near(node.y), 0, floor};
}

SPLocation Trip::placeOnRoute() {
    const auto& nodes = engine_.getPathResult().nodes;
    if (nodes.empty()) return placeNearNode();
    // The route begins where the user stands, so a walk goes on from a node a little way along it, or to its end.
    const std::size_t last = nodes.size() - 1;
    const std::size_t ahead = script_.ConsumeIntegralInRange<std::size_t>(0, kStepsAhead + 1);
    const Vertex& vertex = *nodes[ahead > kStepsAhead ? last : std::min(ahead, last)].current;
    return {vertex.x + script_.ConsumeFloatingPointInRange(-kStray, kStray) / kStrayOnRoute,
            vertex.y + script_.ConsumeFloatingPointInRange(-kStray, kStray) / kStrayOnRoute, 0, vertex.mapId};
}

BeaconType Trip::beaconType() {
    constexpr BeaconType kTypes[] = {BeaconType::None, BeaconType::Ordinary,   BeaconType::EntryPath,
                                     BeaconType::Lift, BeaconType::EntryPoint, BeaconType{2}};
    return script_.PickValueInArray(kTypes);
}

void Trip::take(Step step) {
    switch (step) {
        case Step::PoiSearch: searchToPoi(); break;
        case Step::PlaceSearch: searchToPlace(); break;
        case Step::NodeSearch: searchBetweenNodes(); break;
        case Step::EachSearch: searchToEach(); break;
        case Step::Alternative: engine_.setCurrentPathResult(script_.ConsumeIntegralInRange(-1, kMostRoutes)); break;
        case Step::Fix: fix(placeNearNode()); break;
        case Step::FixOnRoute: fix(placeOnRoute()); break;
        case Step::Mode: changeMode(); break;
        case Step::Wait: advanceTime(script_.ConsumeIntegralInRange<std::time_t>(0, kLongestWait)); break;
        case Step::Reroute: engine_.reroute(script_.ConsumeBool()); break;
        case Step::Subpaths: engine_.findAllSubpathFromCurrentPath(); break;
        case Step::Select: select(); break;
        case Step::Reload: reload(); break;
        case Step::ResetCustom: engine_.resetCustomLoc(); break;
        case Step::Clear: script_.ConsumeBool() ? engine_.clearSearchResult() : engine_.resetEngine(); break;
        case Step::Compass: turn(); break;
        case Step::Settings: changeSettings(); break;
        case Step::Read: read(); break;
    }
}

// Each value is read into a name of its own: the order in which a call's arguments are worked out is not fixed.

void Trip::searchToPoi() {
    const int from = start();
    const int poi = poiId();
    const int routes = count();
    engine_.searchPathByPOI(from, poi, routes, mode());
}

void Trip::searchToPlace() {
    const SPLocation place = placeNearNode();
    const auto floor = static_cast<float>(place.floor);
    const int from = start();
    const int routes = count();
    const BestPathMode how = mode();
    switch (script_.ConsumeIntegralInRange(0, 2)) {
        case 0: engine_.searchPathByLocation(from, place.x, place.y, floor, routes, how); break;
        case 1: engine_.searchPathToLocation(from, place.x, place.y, floor, routes, how); break;
        default: engine_.searchPathByGiftLocation(from, place.x, place.y, floor, near(1), routes, how);
    }
}

void Trip::searchBetweenNodes() {
    const int from = nodeId();
    const int to = nodeId();
    const int routes = count();
    engine_.searchPath(from, to, routes, mode());
}

void Trip::searchToEach() {
    const int from = start();
    std::vector<int> targets;
    for (int i = 0; i < kMostRoutes; ++i) targets.push_back(nodeId());
    const int routes = count();
    engine_.getBestResult(engine_.getAllResultPathFromNode(from, targets, routes, mode()));
}

void Trip::fix(const SPLocation& place) {
    advanceTime(1);
    engine_.onIndoorLocationUpdate(beaconType(), place);
}

void Trip::changeMode() {
    view_.floorId = script_.ConsumeBool() ? engine_.getCurrentLocation().floor : script_.ConsumeIntegral<int>();
    engine_.setMapMode(EngineMapMode{script_.ConsumeIntegralInRange(-1, 3)});
}

void Trip::reload() {
    if (script_.ConsumeBool()) {
        venue_.reloadNodesAndPaths();
    } else {
        venue_.parseJson(document_);
    }
}

void Trip::turn() {
    engine_.setEnableCompass(script_.ConsumeBool());
    engine_.onCompassUpdate(near(script_.ConsumeFloatingPointInRange(0.0F, kFullCircle)));
    engine_.onDeviceCompassUpdate(script_.ConsumeIntegral<int>());
}

void Trip::select() {
    switch (script_.ConsumeIntegralInRange(0, 4)) {
        case 0:
            if (const Data::POI* poi = venue_.findPoi(poiId())) {
                const Data::POI picked = *poi;
                engine_.onSelectedPointOfInterest(picked);
            }
            break;
        case 1: {
            const SPLocation place = placeNearNode();
            engine_.onSelectedMapLocation({place.x, place.y});
            break;
        }
        case 2: engine_.navigate(); break;
        case 3: engine_.share(); break;
        default: engine_.onDeselectedPointOfInterestPin();
    }
}

void Trip::read() {
    engine_.calculateNavigationInformation(script_.ConsumeBool());
    engine_.getPathMessage(beaconType());
    engine_.getPathsUpdate();
    engine_.onStepsUpdate();
    engine_.tripParameters();
    engine_.tripParametersWithLift();
    engine_.getPoiName();
    engine_.getPoiLocation();
    engine_.getPoiNameWithId(poiId());
    engine_.getAccuracyRegion();
    engine_.getPathTypeByIndex(script_.ConsumeIntegral<int>());
    engine_.checkIfNeedToShowPOIPush();
    engine_.checkIfNeedToJumpStaticMap(beaconType());
    engine_.showEscalatorBannerAndNoLiftPromptAfterSearchResult();
    const SPLocation place = placeNearNode();
    engine_.getShareCoordinatePath(place.x, place.y, static_cast<float>(place.floor));
    engine_.getSharePOIPath(std::to_string(poiId()));
}

void Trip::changeSettings() {
    CoreEngine::Config config = engine_.getConfig();
    config.destinationThreshold = near(config.destinationThreshold);
    config.rerouteThreshold = near(config.rerouteThreshold);
    config.offRouteCount = near(config.offRouteCount);
    config.rerouteFilterCount = near(config.rerouteFilterCount);
    config.specialStepKeepCount = near(config.specialStepKeepCount);
    config.rerouteInterval = near(config.rerouteInterval);
    config.snapToPath = script_.ConsumeBool();
    config.accuracyFromSnap = script_.ConsumeBool();
    engine_.setConfig(config);
}

}  // namespace
}  // namespace LUM::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace LUM::fuzz;
    static const auto view = LUM::makeRef<QuietMapView>();
    startAfresh(*view);

    const TextAndBytes input(data, size);
    std::string document(input.text);
    LUM::venueData().parseJson(document);

    FuzzedDataProvider script(input.bytes, input.byteCount);
    setTime(kStartTime + script.ConsumeIntegralInRange<std::time_t>(0, kYear));
    Trip trip(script, *view, std::move(document));
    for (std::size_t step = 0; step < kMostSteps && script.remaining_bytes() > 0; ++step) {
        trip.take(script.ConsumeEnum<Step>());
    }
    return 0;
}
