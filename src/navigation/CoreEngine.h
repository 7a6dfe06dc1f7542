#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/Immortal.h"
#include "data/DataRefreshListener.h"
#include "navigation/EngineState.h"
#include "navigation/MapModeListeners.h"
#include "navigation/NavigationHooks.h"
#include "navigation/RouteFollower.h"
#include "navigation/RoutePlanner.h"
#include "navigation/SPBeacon.h"
#include "navigation/Selection.h"
#include "navigation/StepReporter.h"
#include "navigation/share/MapViewDeepLinkHandler.h"
#include "navigation/share/ShareLocationManager.h"

namespace LUM {

/// Whether the host lets the map use the compass at all.
inline bool IS_ENABLE_COMPASS = false;

/// The navigation engine, as the host and the views see it. For the rendering thread only. Any call is safe before the
/// first venue, and from inside a hook or a listener. A reference to a route lasts until the next search or position.
class CoreEngine final : public NavigationHooks, public DataRefreshListener {
public:
    using MapMode = EngineMapMode;
    using ViewMode = LUM::ViewMode;
    using NavigationStep = LUM::NavigationStep;
    using BestPathMode = LUM::BestPathMode;
    using ShareType = LUM::ShareType;
    using BeaconType = LUM::BeaconType;
    using Config = NavigationConfig;
    using Routes = RoutePlanner::Routes;

    class Callback {
    public:
        /// The first venue has been loaded.
        virtual void onEngineInitialDone() = 0;

    protected:
        ~Callback() = default;
    };

    /// The notification that `setLangId` posts.
    static constexpr const char* kLanguageChanged = "LANG_CHANGE";

    static CoreEngine* getInstance();

    CoreEngine(const CoreEngine&) = delete;
    CoreEngine& operator=(const CoreEngine&) = delete;

    // Life

    /// Not owned. Set it before the first venue is loaded.
    void setCallback(Callback* callback) { callback_ = callback; }
    void onDataUpdated() override;
    /// Ends the trip, returns to follow-me mode without telling the map-mode listeners, and removes them all.
    void resetEngine();
    /// Ends the trip and leaves the map mode alone.
    void clearSearchResult();
    /// Takes the custom start and end out of the graph. The routes made so far keep theirs.
    void resetCustomLoc();

    // Scenes

    void startLoadingScene();
    /// Keeps the scene alive until another, or null, takes its place.
    void setMapSceneReference(MapView* scene);
    MapView* getMapSceneReference() const { return state_.view.get(); }
    void setAugmentedRealitySceneReference(Ref* scene) { augmentedRealityScene_ = scene; }
    Ref* getAugmentedRealitySceneReference() const { return augmentedRealityScene_.get(); }
    /// For one second, whatever the arguments.
    void vibrate(Ref* sender, float seconds);

    // Settings

    Config getConfig() const { return state_.config; }
    void setConfig(const Config& config) { state_.config = config; }
    int getLangId() const { return langId_; }
    void setLangId(int id);
    BestPathMode getCurrentBestPathMode() const { return state_.bestPathMode; }
    void setCurrentBestPathMode(BestPathMode mode) { state_.bestPathMode = mode; }

    // How the map is shown

    MapMode getMapMode() const { return state_.display.mapMode; }
    /// Tells the listeners, even of a mode that is not new.
    void setMapMode(MapMode mode);
    static ViewMode getCurrentViewMode();
    void addMapModeChangedCallback(const void* owner, MapModeListeners::Listener listener) {
        mapModeListeners_.add(owner, std::move(listener));
    }
    void removeMapModeChangedCallback(const void* owner) { mapModeListeners_.remove(owner); }

    bool isEnableOverViewMode() const { return state_.display.overview; }
    void setEnableOverViewMode(bool enable) { state_.display.overview = enable; }
    bool isPreviewModeEnabled() const { return state_.display.preview; }
    void setPreviewModeEnabled(bool enable) { state_.display.preview = enable; }
    bool isRecenterModeEnabled() const { return state_.display.awaitsRecenter; }
    void setRecenterModeEnabled(bool enable) { state_.display.awaitsRecenter = enable; }
    bool isShowCurrentPathResult() const { return state_.display.showsRoute; }
    void setShowCurrentPathResult(bool show) { state_.display.showsRoute = show; }

    // Compass

    bool isEnableCompass() const { return state_.display.headingUp; }
    void setEnableCompass(bool enable) { state_.display.headingUp = enable && deviceSupportsCompass; }
    bool getIsEnableCompassVersion() const { return IS_ENABLE_COMPASS; }
    void setEnableCompassVersion(bool enable) { IS_ENABLE_COMPASS = enable; }
    void onCompassUpdate(float headingDegrees);
    void onDeviceCompassUpdate(int accuracy);
    /// The last heading, turned by the venue's direction.
    float getCompassData() const { return compassDegrees_; }
    bool isCalibrationFinished() const { return calibrationFinished_; }
    void setCalibrationFinished(bool finished) { calibrationFinished_ = finished; }

    // The user's position

    void onIndoorLocationUpdate(BeaconType type, const SPLocation& location) { follower_.onFix(type, location); }
    void onExitIndoor() { state_.user.reported.x = state_.user.reported.y = 0; }
    static bool hasCurrentLocation() { return getInstance()->state_.user.isKnown(); }
    SPLocation getCurrentLocation() const { return state_.user.reported; }
    /// Where the map shows the user. Never null; `resetCustomLoc` replaces it.
    const Vertex* getCurrentLocationVertex() const { return state_.user.vertex.get(); }
    BeaconType getPreviousBeaconType() const { return state_.user.previousBeaconType; }
    /// A radius in floor-plan units.
    double getAccuracyRegion() const;
    const std::vector<SPBeacon>& getBeacons() const { return beacons_; }
    void setBeacons(std::vector<SPBeacon> beacons) { beacons_ = std::move(beacons); }

    void reroute(bool force) { follower_.reroute(force); }
    void checkIfNeedToJumpStaticMap(BeaconType type) { follower_.checkStaticMap(type); }
    void checkIfNeedToShowPOIPush() { follower_.updatePushBanner(); }

    // Searches. `from` is a vertex id, or -1 for the user; `count` is the most routes wanted, or -1 for the venue's
    // number. The routes come quickest first. Those "by" something make the first one the current route.

    Routes searchPathByPOI(int from, int poiId, int count, BestPathMode mode);
    Routes searchPathByLocation(int from, float x, float y, float floorId, int count, BestPathMode mode);
    Routes searchPathByGiftLocation(int from, float x, float y, float floorId, float giftBoxId, int count,
                                    BestPathMode mode);
    Routes searchPathToLocation(int from, float x, float y, float floorId, int count, BestPathMode mode);
    Routes searchPath(int from, int to, int count, BestPathMode mode) {
        return planner_.search({from, count, mode}, to);
    }
    std::map<int, Routes> getAllResultPathFromNode(int from, const std::vector<int>& toNodeIds, int count,
                                                   BestPathMode mode) {
        return planner_.searchEach({from, count, mode}, toNodeIds);
    }
    /// Makes the quickest current.
    Routes getBestResult(const std::map<int, Routes>& results) { return planner_.followQuickest(results); }
    float getDurationForAPathResult(const PathResult& result) const { return wholePathSeconds(result); }
    void showEscalatorBannerAndNoLiftPromptAfterSearchResult() { planner_.warnAboutRoute(); }

    // The current route

    const PathResult& getPathResult() const { return state_.trip.route; }
    const Routes& getAllPathResult() const { return state_.trip.alternatives; }
    void setCurrentPathResult(int index) { state_.trip.chooseAlternative(index); }
    void findAllSubpathFromCurrentPath();
    const Routes& getOverviewSubPathList() const { return overviewSubPaths_; }
    /// `PathType::None` for the last node, and beyond.
    Edge::PathType getPathTypeByIndex(int index) const;
    static bool isSpecialPath(const Data::Path& path) { return isSpecial(Edge::PathType{path.getPathTypeId()}); }

    // Seconds and metres.
    void calculateNavigationInformation(bool storeTotals) { state_.trip.measure(storeTotals); }
    float getNavigationTotalTime() const { return state_.trip.total.seconds; }
    float getNavigationTotalDistance() const { return state_.trip.total.metres; }
    float getNavigationTimeRemaining() const { return state_.trip.remaining.seconds; }
    float getNavigationDistanceRemaining() const { return state_.trip.remaining.metres; }

    NavigationStep getCurrentNavitaionStep() const { return state_.trip.step; }
    PathMessage getPathMessage(BeaconType type) const { return reporter_.message(type); }
    StepFigures getPathsUpdate() const { return reporter_.figures(); }
    void onStepsUpdate() { reporter_.reportStep(); }

    /// Where the user is and where the route ends, for analytics events.
    AnalyticsParameters tripParameters() const { return LUM::tripParameters(state_); }
    AnalyticsParameters tripParametersWithLift() const { return LUM::tripParametersWithLift(state_); }

    // The destination

    int destinationPoiId() const { return state_.trip.destination.poiId; }
    int destinationGiftBoxId() const { return state_.trip.destination.giftBoxId; }
    // Each is -1 unless the route ends at a venue node.
    int getDestMapId() const { return state_.trip.destinationNodeLocation().floor; }
    float getCurrentDestX() const { return state_.trip.destinationNodeLocation().x; }
    float getCurrentDestY() const { return state_.trip.destinationNodeLocation().y; }
    std::string getPoiName() const { return state_.trip.destination.name(state_.pois.get()); }
    std::string getPoiMapDisplayName() const { return state_.trip.destination.mapDisplayName(state_.pois.get()); }
    std::string getPoiLocation() const { return state_.trip.destination.locationText(state_.pois.get()); }

    /// An id that no point of interest has stands for a destination that is none: a gift box or a dropped pin.
    std::string getPoiNameWithId(int id) const;
    float getPoiXWithId(int id) const;
    float getPoiYWithId(int id) const;
    int getPoiMapIdWithId(int id) const;

    // The selection

    void onSelectedPointOfInterest(const Data::POI& poi) { selection_.selectPoi(poi); }
    void onSelectedPointOfInterestPin(const Data::POI& poi) { selection_.reportPoiPin(poi); }
    void onSelectedMapLocation(const glm::vec2& position) { selection_.dropPin(position); }
    void onSelectedGiftBox(const Data::GiftboxMarker& marker) { selection_.selectGiftBox(marker); }
    void onDeselectedPointOfInterestPin() { selection_.deselect(); }
    void navigate() { selection_.navigate(); }
    void share() { selection_.share(); }
    ShareType shareType() const { return selection_.type(); }
    /// The point of interest that was selected last, whatever has been selected since.
    const Data::POI& sharePoi() const { return selection_.poi(); }
    bool isSharingModeEnabled() const { return selection_.isOffered(); }
    void setIsSharingModeEnabled(bool enable) { selection_.setOffered(enable); }

    // Gift boxes

    void navigateToGiftbox(const std::string& id);
    void updateNonPlayableGiftbox(const std::string& id);
    void reloadAllGiftBox();
    void resetDrawGiftBox() { drawGiftBox_ = false; }
    bool drawGiftBox() const { return drawGiftBox_; }

    // Share links

    static std::string getGlobalSchema() { return DeepLinkHandler::getGlobalSchema(); }
    std::string getSharePOIPath(const std::string& poiId) const;
    std::string getSharePOIMessage(const std::string& poiId) const;
    std::string getShareCoordinatePath(float x, float y, float floorId) const;
    std::string getShareCoordinateMessage(float x, float y, float floorId) const;
    bool handleSharingPath(const std::string& path) { return shareLocationManager_.handleSharingPath(path); }
    bool getIsHandlingShare() const { return isHandlingShare_; }
    void setIsHandlingShare(bool handling) { isHandlingShare_ = handling; }

    // Kept for the host and the views.
    std::string memberId;
    bool mapSceneStarted = false;
    bool deviceSupportsCompass = true;

private:
    friend class Immortal<CoreEngine>;
    CoreEngine();

    void startNavigation();

    EngineState state_;
    RoutePlanner planner_{state_};
    StepReporter reporter_{state_, *this};
    RouteFollower follower_{state_, *this, planner_, reporter_};
    Selection selection_{state_, *this};
    MapModeListeners mapModeListeners_;

    Encryptor encryptor_;
    MapViewDeepLinkHandler deepLinkHandler_{DeepLinkTargetView::Overview};
    ShareLocationManager shareLocationManager_{[this] { isHandlingShare_ = true; }};
    bool isHandlingShare_ = false;

    Callback* callback_ = nullptr;
    bool hasSeenVenue_ = false;
    RefPtr<Ref> augmentedRealityScene_;
    int langId_ = 1;
    float compassDegrees_ = 0;
    bool calibrationFinished_ = false;
    bool drawGiftBox_ = false;
    std::vector<SPBeacon> beacons_;
    Routes overviewSubPaths_;
};

inline CoreEngine& coreEngine() {
    return *CoreEngine::getInstance();
}

}  // namespace LUM
