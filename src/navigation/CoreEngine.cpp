/*
 * Turns calls from the host and the views into changes to one EngineState, and leaves the longer
 * work to a planner, a follower, a reporter and a selection that hold references to that same
 * state. What concerns the map goes to the registered view and is skipped while there is none. The
 * first getInstance announces the language, and the first venue refresh reports to the callback.
 */
#include "navigation/CoreEngine.h"

#include <cmath>

#include "base/Log.h"
#include "base/Notifications.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "navigation/HostServices.h"
#include "navigation/Texts.h"
#include "navigation/share/ShareCoordinateInfo.h"
#include "navigation/share/SharePOIInfo.h"

namespace LUM {
namespace {

constexpr float kNavigationScale = 0.3F;
constexpr double kFixedAccuracyPoints = 18;

/// The host passes floor ids as floats.
SPLocation locationAt(float x, float y, float floorId) {
    // A floor id that is NaN or infinite means no floor; 2.0 means floor 2.
    return {x, y, 0, std::isfinite(floorId) ? saturatingCast<int>(floorId) : kNoFloor};
}

}  // namespace

CoreEngine* CoreEngine::getInstance() {
    static Immortal<CoreEngine> instance;
    // Not from the constructor: the observers ask the engine for the language.
    static bool hasAnnouncedLanguage = false;
    // The flag is set before the post, so an observer that calls getInstance gets the finished
    // engine and does not post again.
    if (!std::exchange(hasAnnouncedLanguage, true)) Notifications::post(kLanguageChanged);
    return instance.get();
}

CoreEngine::CoreEngine() {
    venueData().addRefreshListener(this);
    // The source reads langId_ each time it is asked, so setLangId need not register it again.
    LocalizationManager::getInstance()->setLanguageIdSource([this] { return langId_; });
    // The encryptor and the link handler are declared before the manager, so they are constructed
    // before it and destroyed after it.
    shareLocationManager_.setEncryptor(&encryptor_);
    shareLocationManager_.setDeepLinkHandler(&deepLinkHandler_);
}

void CoreEngine::onDataUpdated() {
    // The venue counts as seen even without a callback, so one that is set after the first refresh
    // is not called.
    if (!std::exchange(hasSeenVenue_, true) && callback_) callback_->onEngineInitialDone();
}

void CoreEngine::resetEngine() {
    // Written directly, because setMapMode would notify the listeners.
    state_.display.mapMode = EngineMapMode::FollowMe;
    state_.display.headingUp = false;
    follower_.resetRerouteGate();
    clearSearchResult();
    mapModeListeners_.clear();
}

void CoreEngine::clearSearchResult() {
    // The trip and the overview flag go first, so that the view and the hook find no trip if they
    // ask the engine.
    state_.trip.clear();
    state_.display.overview = false;
    if (const MapViewRef view = state_.view) view->clearSearchResult();
    clearSearchResultCallback();
}

void CoreEngine::resetCustomLoc() {
    state_.user.renewVertex();
    planner_.dropEndVertex();
}

void CoreEngine::startLoadingScene() {
    hostServices().startLoadingScene();
}

void CoreEngine::setMapSceneReference(MapView* scene) {
    if (scene == state_.view.get()) return;
    logDebug("setMapSceneReference");
    state_.view = MapViewRef(scene);
}

void CoreEngine::vibrate(Ref* /*sender*/, float /*seconds*/) {
    hostServices().vibrate(MapView::kVibrationSeconds);
}

void CoreEngine::setLangId(int id) {
    // Stored before the post, because observers read the language back from the engine.
    langId_ = id;
    Notifications::post(kLanguageChanged);
}

void CoreEngine::setMapMode(EngineMapMode mode) {
    // Tested before the mode is overwritten, since isNavigating reads the old one. Only the change
    // from Navigation to Browse drops the custom start and end; going to FollowMe keeps them.
    if (mode == EngineMapMode::Browse && state_.display.isNavigating()) resetCustomLoc();
    // Stored before startNavigation, so that hooks run by its report see the new mode. If one of
    // them sets another mode, that inner call notifies the listeners and this one stays silent.
    state_.display.mapMode = mode;
    if (mode == EngineMapMode::Navigation) startNavigation();
    if (getMapMode() == mode) mapModeListeners_.notify(mode);  // A hook may have chosen another meanwhile.
}

// Runs each time Navigation is set, even if it was already the mode, so the flags, scale and tilt
// are reset again.
void CoreEngine::startNavigation() {
    DisplayState& display = state_.display;
    display.headingUp = display.overview = display.awaitsRecenter = false;
    if (const MapViewRef view = state_.view) view->setScaleAndTilt(kNavigationScale, state_.config.navigationTilt);
    reporter_.reportMessageAndStep(BeaconType::Ordinary);
}

ViewMode CoreEngine::getCurrentViewMode() {
    const DisplayState& display = getInstance()->state_.display;
    // The overview outranks the map mode: while navigating with the overview open, the result is
    // Overview.
    if (display.overview) return ViewMode::Overview;
    return display.isNavigating() ? ViewMode::Navigating : ViewMode::Map;
}

void CoreEngine::onCompassUpdate(float headingDegrees) {
    if (!std::isfinite(headingDegrees)) return logError("Ignored the heading %g: it is not finite", headingDegrees);
    // The view gets the heading as it came; only getCompassData includes the venue's direction.
    // The sum is not wrapped: 300 plus 90 is kept as 390.
    compassDegrees_ = static_cast<float>(venueData().mapDirection()) + headingDegrees;
    if (const MapViewRef view = state_.view) view->onCompassUpdate(headingDegrees);
}

void CoreEngine::onDeviceCompassUpdate(int accuracy) {
    if (const MapViewRef view = state_.view; view && IS_ENABLE_COMPASS) view->setAccuracyImage(accuracy);
}

double CoreEngine::getAccuracyRegion() const {
    // The snap distance needs both settings. Otherwise the radius is fixed in points and scaled to
    // floor-plan units: a factor of 2 gives 36.
    if (state_.config.snapToPath && state_.config.accuracyFromSnap) return state_.user.snapDistance;
    return kFixedAccuracyPoints * hostServices().contentScaleFactor();
}

CoreEngine::Routes CoreEngine::searchPathByPOI(int from, int poiId, int count, BestPathMode mode) {
    return planner_.plan({from, count, mode}, Destination::poi(poiId));
}

CoreEngine::Routes CoreEngine::searchPathByLocation(int from, float x, float y, float floorId, int count,
                                                    BestPathMode mode) {
    return planner_.plan({from, count, mode}, Destination::position(locationAt(x, y, floorId)));
}

CoreEngine::Routes CoreEngine::searchPathByGiftLocation(int from, float x, float y, float floorId, float giftBoxId,
                                                        int count, BestPathMode mode) {
    return planner_.plan({from, count, mode},
                         Destination::giftBox(saturatingCast<int>(giftBoxId), locationAt(x, y, floorId)));
}

CoreEngine::Routes CoreEngine::searchPathToLocation(int from, float x, float y, float floorId, int count,
                                                    BestPathMode mode) {
    // Uses search with a bare location instead of plan with a Destination, so no gift box or pin
    // is named.
    return planner_.search({from, count, mode}, locationAt(x, y, floorId));
}

void CoreEngine::findAllSubpathFromCurrentPath() {
    for (const PathNode& node : getPathResult().nodes) {
        logDebug("findAllSubpathFromCurrentPath mapId: %d", node.current->mapId);
    }
    // The split is a copy made on request; after a new route it stays as it was until this is
    // called again.
    overviewSubPaths_ = splitByFloor(getPathResult());
}

Edge::PathType CoreEngine::getPathTypeByIndex(int index) const {
    const std::vector<PathNode>& nodes = getPathResult().nodes;
    // A negative index becomes a huge unsigned number and fails the same bound check as one past
    // the end.
    const Edge* edge = static_cast<std::size_t>(index) < nodes.size() ? nodes[index].nextEdge() : nullptr;
    return edge ? edge->getPathType() : Edge::PathType::None;
}

std::string CoreEngine::getPoiNameWithId(int id) const {
    if (const Data::POI* poi = venueData().findPoi(id)) return venueText(poi->getName());
    // For an unknown id the answer depends on the trip: empty on the way to a point of interest,
    // otherwise the name of the gift box or dropped pin.
    return state_.trip.destination.isPoi() ? "" : getPoiName();
}

float CoreEngine::getPoiXWithId(int id) const {
    const Data::POI* poi = venueData().findPoi(id);
    // Zero is also a valid coordinate, so use getPoiMapIdWithId to recognise an unknown id: it
    // returns kNoFloor.
    return poi ? poi->getX() : 0;
}

float CoreEngine::getPoiYWithId(int id) const {
    const Data::POI* poi = venueData().findPoi(id);
    return poi ? poi->getY() : 0;
}

int CoreEngine::getPoiMapIdWithId(int id) const {
    const Data::POI* poi = venueData().findPoi(id);
    return poi ? poi->getMapId() : kNoFloor;
}

void CoreEngine::navigateToGiftbox(const std::string& id) {
    const Data::GiftboxMarker* box = venueData().findGiftMarker(leadingInt(id));
    // An unknown box leaves the selection as it was.
    if (!box) return logError("Selected nothing: there is no gift box %d", leadingInt(id));
    onSelectedGiftBox(*box);
}

void CoreEngine::updateNonPlayableGiftbox(const std::string& id) {
    const int giftBoxId = leadingInt(id);
    // The venue data changes before the view is told, and changes even when there is no view.
    venueData().updateGiftBoxJson(giftBoxId);
    if (const MapViewRef view = state_.view) view->updatePlayableGiftBox(giftBoxId);
}

void CoreEngine::reloadAllGiftBox() {
    // Stays set until resetDrawGiftBox, so a scene registered later can still learn of the
    // request.
    drawGiftBox_ = true;
    if (const MapViewRef view = state_.view) view->reloadAllGiftBox();
}

std::string CoreEngine::getSharePOIPath(const std::string& poiId) const {
    return shareLocationManager_.getSharingPath(SharePOIInfo(poiId));
}

std::string CoreEngine::getSharePOIMessage(const std::string& poiId) const {
    return SharePOIInfo(poiId).getShareMessage();
}

std::string CoreEngine::getShareCoordinatePath(float x, float y, float floorId) const {
    return shareLocationManager_.getSharingPath(ShareCoordinateInfo(x, y, floorId));
}

std::string CoreEngine::getShareCoordinateMessage(float x, float y, float floorId) const {
    return ShareCoordinateInfo(x, y, floorId).getShareMessage();
}

}  // namespace LUM
