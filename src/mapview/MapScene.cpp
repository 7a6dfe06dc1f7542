/*
 * Wires the map's parts to the engine, the host app and the user's input. init() builds the
 * controls and shows a floor first and registers with the engine last; from then on mode changes
 * come back through onMapModeChange(). Button handlers mostly set engine modes or hand over to the
 * parts and the overview. POIs, pins and the route belong to a floor, and calls on them reach the
 * one shown at that moment, so a floor switch has to come before them.
 */
#include "mapview/MapScene.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "mapview/MapHost.h"
#include "navigation/Analytics.h"
#include "navigation/CoreEngine.h"
#include "navigation/Texts.h"
#include "stage/time/Actions.h"

namespace LUM {
namespace {

constexpr float kNearPlane = 10;
constexpr float kWindowHeightsBehindMap = 2;  // Room for a tilted floor to lean into.
constexpr int kNoPoi = -1;

}  // namespace

RefPtr<MapScene> MapScene::registered() {
    // Null both when nothing is registered and when the registered object is not a MapScene.
    return dynamic_cast<MapScene*>(coreEngine().getMapSceneReference());
}

MapScene::MapScene() : parts_(*this, [this](Node* sender) { floorButtonPressed(sender); }) {}

MapScene::~MapScene() {
    // Both callbacks capture this, so they must be gone before the scene is. The jump slot is
    // cleared by owner, since a newer scene may hold it by then.
    coreEngine().removeMapModeChangedCallback(this);
    coreEngine().jumpToStaticMapCallback.clearIfOwnedBy(this);
}

bool MapScene::init() {
    if (!Scene::init()) return false;
    stage::director().setClearColor(stage::color::kClear);
    // The second value is the far plane: with an eye distance of 1000 and a height of 800 it lies
    // at 1000 + 2 * 800 = 2600.
    setClipPlanes(kNearPlane, getCamera().getEyeDistance() + kWindowHeightsBehindMap * getContentSize().height);
    listenToTouches();
    schedule("follow", Follower::kIntervalSeconds, [this](float seconds) { update(seconds); });
    parts_.camera->setViewAppliedCallback([this] { updateSubNodesScaleAndRotation(); });

    initZAVRelatedUi();
    languageChanges_ = Notifications::observe(CoreEngine::kLanguageChanged, [this] { langDidChange(); });
    configCustomFloorControl(false);
    showDefaultFloor();
    // Last, because the engine can call into the scene once it is registered, and
    // mapSceneInitFinishCallback runs inside this call.
    registerWithEngine();
    return true;
}

void MapScene::listenToTouches() {
    // One handler fills the last two slots, so whichever way a touch finishes, MapTouches gets to
    // lower its finger count.
    const auto ended = [this](const stage::Touches& touches, stage::TouchEvent&) { onTouchesEnded(touches); };
    setMultiTouchListener({[this](const stage::Touches& touches, stage::TouchEvent&) { onTouchesBegan(touches); },
                           [this](const stage::Touches& touches, stage::TouchEvent&) { onTouchesMoved(touches); },
                           ended, ended});
}

void MapScene::initZAVRelatedUi() {
    const auto calling = [this](void (MapScene::*handler)()) { return [this, handler](Node*) { (this->*handler)(); }; };
    BottomControls& bottom = parts_.bottom;
    bottom.build(*parts_.controlLayer);
    bottom.previewBar->setPreviewButtonCallback(calling(&MapScene::previewButtonPressed));
    bottom.previewBar->setLeftArrowButtonCallback(calling(&MapScene::leftArrowButtonPressed));
    bottom.previewBar->setRightArrowButtonCallback(calling(&MapScene::rightArrowButtonPressed));
    bottom.recenterBar->setRecenterButtonCallback(calling(&MapScene::recenterButtonPressed));
    bottom.goButton->setCallback(calling(&MapScene::navigateButtonPressed));
    bottom.shareBar->setGoShareListButtonCallback(calling(&MapScene::goShareListButtonPressed));
    bottom.shareBar->setShareButtonCallback(calling(&MapScene::shareButtonPressed));
    bottom.shareBar->setNavigateButtonCallback(calling(&MapScene::shareNavigateButtonPressed));
}

void MapScene::showDefaultFloor() {
    const std::vector<Data::Map>& maps = venueData().maps();
    if (maps.empty()) return logError("The venue has no floor to show");
    // The first floor marked as default wins; with none marked, the first floor of the venue is
    // taken.
    const Data::Map* marked = findFirst(maps, [](const Data::Map& map) { return map.isDefault(); });
    const Data::Map floor = marked ? *marked : maps.front();
    setCurrentFloor(floor, false);
    parts_.framing.showDefaultLocation(floor, static_cast<float>(floor.getMapZoomDefault()));
}

void MapScene::registerWithEngine() {
    CoreEngine& engine = coreEngine();
    engine.setMapSceneReference(this);
    // The temporary RefPtr keeps the scene alive while the handler runs, even if the engine lets
    // go of its reference meanwhile.
    engine.addMapModeChangedCallback(this,
                                     [this](EngineMapMode mode) { RefPtr<MapScene>(this)->onMapModeChange(mode); });
    engine.jumpToStaticMapCallback.set(this, [this](int floorId) { RefPtr<MapScene>(this)->jumpToStaticMap(floorId); });
    // Set before the callback, so that code run by it already finds the scene registered and
    // started.
    engine.mapSceneStarted = true;
    engine.mapSceneInitFinishCallback();
}

void MapScene::onMapModeChange(EngineMapMode mode) {
    // Navigation leaves the floor controls and the compass as they are; the other modes bring the
    // floor controls back.
    if (mode == EngineMapMode::Navigation) return deselectAllPOI();
    parts_.setFloorControlsVisible(true);
    parts_.compass.button().setVisible(mode == EngineMapMode::Browse && IS_ENABLE_COMPASS);
}

// Floors

void MapScene::setCurrentFloorIndex(int index, bool animate) {
    // Sharing ends even when the index turns out to match no floor.
    coreEngine().setIsSharingModeEnabled(false);
    if (const Data::Map* floor = parts_.floorList.at(index)) setCurrentFloor(*floor, animate);
}

void MapScene::changeFloorToIndex(int index, bool keepOverview) {
    CoreEngine& engine = coreEngine();
    // Done before the switch, while shown() still gives the floor being left.
    parts_.floors.shown()->debugDisplay->setVisible(false);
    if (engine.getMapMode() == EngineMapMode::Navigation) engine.setRecenterModeEnabled(true);
    if (engine.getMapMode() == EngineMapMode::FollowMe) engine.setMapMode(EngineMapMode::Browse);
    setCurrentFloorIndex(index, true);
    if (engine.isEnableOverViewMode() && !keepOverview) overview_.showAgain({});
}

void MapScene::floorButtonPressed(Node* sender) {
    if (!dynamic_cast<stage::Button*>(sender)) return;
    const int index = sender->getTag();
    logDebug("floorButtonPressed index : %d", index);
    onFloorClicked(index);
    mapHost().onFloorChange(index);
}

void MapScene::onFloorClicked(int index) {
    CoreEngine& engine = coreEngine();
    engine.setRecenterModeEnabled(true);
    if (engine.getMapMode() == EngineMapMode::FollowMe) engine.setMapMode(EngineMapMode::Browse);
    setCurrentFloorIndex(index, false);
    const Data::Map* floor = parts_.floorList.at(index);
    // Compares floor ids, as the index is only a place in the menu. On the user's own floor follow
    // me starts, even if it was dropped just above, while navigation keeps its mode.
    const bool isUsersFloor = floor && floor->getId() == engine.getCurrentLocation().floor;
    if (isUsersFloor && engine.getMapMode() != EngineMapMode::Navigation) engine.setMapMode(EngineMapMode::FollowMe);
    setMapDefaultZoomAndXY(index);
}

void MapScene::jumpToStaticMap(int floorId) {
    if (floorId == getCurrentFloorId()) return;
    parts_.setFloorControlsVisible(false);
    coreEngine().setRecenterModeEnabled(true);
    setCurrentFloorById(floorId, true);
    // followUserFloor stays false, or the overview would replace floorId with the floor of the
    // user's vertex.
    overview_.showAgain({/*followUserFloor=*/false, /*enterOverview=*/false});
}

// The camera

void MapScene::setScaleAndTilt(float scale, float tiltDegrees) {
    Coord coord = getMapCoord();
    coord.scale = scale;
    coord.tilt = tiltDegrees;
    setMapCoord(coord);
}

MapState MapScene::saveState() {
    // Saving first brings the state up to date; savedState() alone could return an older one.
    parts_.floors.saveState();
    return parts_.floors.savedState();
}

void MapScene::moveToDefaultPos(int index) {
    if (const Data::Map* floor = parts_.floorList.at(index)) parts_.framing.showDefaultLocation(*floor);
}

// Navigation

void MapScene::startNavigation() {
    logDebug("startNavigation");
    coreEngine().setMapMode(EngineMapMode::Navigation);
    // Clears the overview and preview flags and rebuilds the floor list without the limit to route
    // floors.
    hideOverViewMode();
    coreEngine().setEnableCompass(false);
}

void MapScene::startNavigationFromShare() {
    startNavigation();
    resetZoomScale();
}

void MapScene::navigateButtonPressed() {
    logDebug("navigateButtonPressed");
    startNavigationFromShare();
    const CoreEngine& engine = coreEngine();
    if (engine.destinationPoiId() != kNoPoi) logDebug("%s", venueText(engine.sharePoi().getName()).c_str());
    analytics().logEvent("Wayrex > Go", engine.tripParameters());
}

void MapScene::recenterButtonPressed() {
    logDebug("recenterButtonPressed");
    analytics().logEvent("Wayrex > Recentre", {});
    // During navigation a long enough drag turns recenter mode on, and this button, like
    // locate-me, turns it off.
    if (coreEngine().getMapMode() == EngineMapMode::Navigation) coreEngine().setRecenterModeEnabled(false);
}

void MapScene::onStepMessageChange() {
    setBottomMenuContent(coreEngine().getPoiName(), coreEngine().getPoiLocation());
}

void MapScene::onArrivedDestination() {
    getResultPathNode()->hideSearchPath();
    setBottomMenuContent(coreEngine().getPoiName(), hostText("QELMAP_NAV_DESTINATION_ARRIVED"));
}

void MapScene::onBypassDestination() {
    getResultPathNode()->showSearchPath();
    setBottomMenuContent(coreEngine().getPoiName(), hostText("QELMAP_NAV_DESTINATION_BYPASSED"));
}

void MapScene::playVibrations(int count) {
    using namespace stage::action;
    std::vector<stage::ActionPtr> steps;
    for (int i = 0; i < count; ++i) {
        // Pauses go only between vibrations: a count of 3 gives call, pause, call, pause, call,
        // and 0 gives no steps.
        if (i > 0) steps.push_back(delay(kSecondsBetweenVibrations));
        steps.push_back(call([this] { coreEngine().vibrate(this, kVibrationSeconds); }));
    }
    runAction(sequence(std::move(steps)));
}

void MapScene::setBottomMenuContent(const std::string& title, const std::string& subtitle) {
    getBottomRecenterMenu()->setTitle(title);
    getBottomRecenterMenu()->setSubtitle(subtitle);
}

// Selection and sharing

void MapScene::forceSelect(float screenX, float screenY, int poiId, float x, float y, int mapId) {
    coreEngine().setMapMode(EngineMapMode::Browse);
    // The selection below goes to the POI layer of the shown floor, so the floor has to be
    // switched first.
    setCurrentFloorById(mapId, false);
    const Coord view = parts_.framing.viewOf(engineDestination().value_or(stage::Vec2(x, y)), {screenX, screenY});
    parts_.framing.moveToUpright(view, getMapDefaultZoomByMapId(mapId));
    if (poiId != kNoPoi) setSelectedPOIId(poiId);
}

const Data::Promotion* MapScene::findPromotionByPromotionID(int id) {
    return findFirst(venueData().promotions(), [id](const Data::Promotion& offer) { return offer.getId() == id; });
}

void MapScene::resetBottomSharingBar() {
    coreEngine().setIsSharingModeEnabled(false);
    hideShareMenu();
    mapHost().setQuickPickViewVisible(true);
}

void MapScene::goShareListButtonPressed() {
    // Ignored while an overview is open or the user is being guided.
    if (coreEngine().isEnableOverViewMode() || coreEngine().getMapMode() == EngineMapMode::Navigation) return;
    mapHost().showShareList();
    logDebug("onShareListButtonPressed");
}

void MapScene::shareButtonPressed() {
    logDebug("shareButtonPressed");
    coreEngine().share();
}

void MapScene::shareNavigateButtonPressed() {
    logDebug("shareNavigateButtonPressed");
    if (CoreEngine::hasCurrentLocation()) coreEngine().navigate();
}

void MapScene::setShareLocationPin(const glm::vec2& position) {
    // Both calls reach the shown floor's POI layer, with the position set before the pin is added.
    setPinLocation(position);
    getPOILayer()->addPin();
}

}  // namespace LUM
