#pragma once

#include <string>

#include "base/Notifications.h"
#include "mapview/Follower.h"
#include "mapview/MapParts.h"
#include "mapview/MapTouches.h"
#include "mapview/Overview.h"
#include "navigation/MapView.h"
#include "navigation/Modes.h"
#include "stage/scene/Scene.h"

namespace LUM {

/// The live map: a floor, the route, the user and the controls. It registers with the engine, which keeps it until
/// another takes its place. Positions are floor-plan units, and places in the window are points.
class MapScene : public stage::Scene, public MapView {
public:
    using Coord = GestureNode::Coord;

    static RefPtr<MapScene> create() { return stage::create<MapScene>(); }
    /// The scene that the engine drives, or null.
    static RefPtr<MapScene> registered();

    MapScene();
    ~MapScene() override;
    bool init() override;
    void initZAVRelatedUi();
    Ref& asRef() override { return *this; }

    // Following the engine

    void update(float /*seconds*/) override { follower_.update(); }
    void updateSubNodesScaleAndRotation() { follower_.followView(); }
    void setMapModeForZAVRelatedUi() { follower_.refreshControls(); }
    void onMapModeChange(EngineMapMode mode);
    void langDidChange() { parts_.bottom.useGoImagesOfLanguage(); }

    // Floors. An index is one into the floors that the menu offers; an unknown id or index changes nothing.

    int getCurrentFloorId() const override { return parts_.floors.shownId(); }
    int getCurrentFloorIndex() const { return parts_.floorList.selectedIndex(); }
    void setCurrentFloor(const Data::Map& floor, bool animate) { parts_.showFloor(floor, animate); }
    void setCurrentFloorById(int floorId, bool animate) { parts_.showFloorById(floorId, animate); }
    void setCurrentFloorIndex(int index, bool animate);
    void changeFloorToIndex(int index, bool keepOverview);
    void configCustomFloorControl(bool routeFloorsOnly) override { parts_.rebuildFloorList(routeFloorsOnly); }
    void floorButtonPressed(stage::Node* sender);
    void onFloorClicked(int index);
    void configDebugNode() { parts_.floors.shown()->addDebugDisplay(parts_.floors.debugLabel()); }
    void configPointOfInterests() { parts_.floors.shown()->addPointsOfInterest(); }
    void setSafeAnchor(stage::Node& node, stage::Vec2 anchor) const { parts_.floors.setSafeAnchor(node, anchor); }
    /// From the floor plan to the points of the shown tile map.
    stage::Vec2 convertPointToMapCoordinate(stage::Vec2 position) const {
        return parts_.floors.shown()->plan().toNode(position);
    }

    // The camera

    Coord getMapCoord() const { return parts_.camera->getCoord(); }
    void setMapCoord(const Coord& coord) { parts_.framing.restore(coord); }
    void setScaleAndTilt(float scale, float tiltDegrees) override;
    MapState saveState();
    void restoreState(const MapState& state) { parts_.restore(MapState(state)); }
    static float getMapDefaultZoomByMapId(int floorId) { return Framing::defaultZoomOf(floorId); }
    void setMapDefaultZoomAndXY(int index) { parts_.frameFloor(index); }
    void moveToDefaultPos(int index);
    void resetZoomScale() { parts_.framing.resetZoom(); }
    void resetTilt() { follower_.requestTiltReset(); }
    bool isTiltEnabed() const { return parts_.camera->isTiltEnabled(); }
    void setTiltEnabled(bool enabled) { parts_.camera->setTiltEnabled(enabled); }

    // The user, the compass and the locate-me button

    void onCompassUpdate(float heading) override { parts_.floors.shown()->userMarker->setCompassDirection(heading); }
    void setAccuracyImage(int accuracy) override { parts_.floors.shown()->userMarker->changeAccuracyImage(accuracy); }
    void onToggleCompassMode() { parts_.locateMe.onPressed(); }
    void setCompassRotation(float degrees) { parts_.compass.showRotation(degrees); }
    void setCompassVisibility(bool visible) { parts_.compass.setVisible(visible); }
    void setCompassContentInset(float right, float top) { parts_.compass.setInset(right, top); }
    void setLocateMeButtonContentInset(float dx, float dy) { parts_.locateMe.setInset(dx, dy); }
    /// The floor menu stays where it is.
    void setFloorControlContentInset(float /*top*/, float /*left*/, float /*bottom*/, float /*right*/, bool /*now*/) {}

    // The route and its overview

    void clearSearchResult() override { follower_.clearRoute(); }
    void setDestPosition(const glm::vec2& position) override { parts_.floors.setDestination(position); }
    void showOverViewMode(float centerX, float centerY, float width, float height, float destX, float destY,
                          bool followUserFloor, bool enterOverview, int focusVertexId) {
        overview_.show({{centerX, centerY}, {width, height}}, {destX, destY},
                       {followUserFloor, enterOverview, focusVertexId});
    }
    void hideOverViewMode() { overview_.hide(); }
    void setPreviewAndGoButtonEnable(bool enable) override { parts_.bottom.setPreviewAndGoEnabled(enable); }
    void previewButtonPressed() { overview_.beginPreview(); }
    void leftArrowButtonPressed() { overview_.stepPreview(/*forward=*/false); }
    void rightArrowButtonPressed() { overview_.stepPreview(/*forward=*/true); }
    void resetBottomPreviewMenu() { overview_.resetPreview(); }
    void setBottomPreviewMenuFromCurrentIndex() { parts_.showFloorsStepInPreview(); }

    // Navigation

    /// Leaves the overview and starts guiding the user.
    void startNavigation();
    void startNavigationFromShare();
    void navigateButtonPressed();
    void recenterButtonPressed();
    void onStepMessageChange() override;
    void onArrivedDestination() override;
    void onBypassDestination() override;
    void playVibrations(int count) override;
    void setBottomMenuContent(const std::string& title, const std::string& subtitle);

    // Touches and selection

    void onTouchesBegan(const stage::Touches& touches) { touches_.began(touches); }
    void onTouchesMoved(const stage::Touches& touches) { touches_.moved(touches.front()); }
    void onTouchesEnded(const stage::Touches& touches) { touches_.ended(touches); }
    /// Shows the destination, or else (x, y), at a point of the window. A `poiId` of -1 selects nothing.
    void forceSelect(float screenX, float screenY, int poiId, float x, float y, int mapId);
    void setSelectedPOIId(int poiId) { getPOILayer()->forceSelectPOI(poiId); }
    void deselectAllPOI() { getPOILayer()->deselectAllPOI(); }
    bool showPOIPush(int poiId) override { return getPOILayer()->showPOIPush(poiId); }
    void hidePOIPush(int poiId) override { getPOILayer()->hidePOIPush(poiId); }
    /// The first with that id, or null.
    static const Data::Promotion* findPromotionByPromotionID(int id);
    void reloadAllGiftBox() override { getPOILayer()->reloadAllGiftBox(); }
    void updatePlayableGiftBox(int giftBoxId) override { getPOILayer()->updateGiftBoxPlayable(giftBoxId); }
    void selectCoupon(int /*id*/) {}

    // Sharing

    void showShareMenu() override { parts_.bottom.setShareBarState(/*hasPlace=*/true); }
    void hideShareMenu() override { parts_.bottom.setShareBarState(/*hasPlace=*/false); }
    void setShareMenuDisplayName(const std::string& name) override { getBottomShareMenu()->setDisplayName(name); }
    void resetBottomSharingBar();
    void goShareListButtonPressed();
    void shareButtonPressed();
    void shareNavigateButtonPressed();
    void setShareLocationPin(const glm::vec2& position) override;
    void setPinLocation(stage::Vec2 position) { getPOILayer()->setPinLocation(position); }
    void refreshPinAfterSharingClicked() { getPOILayer()->refreshPinAfterSharingClicked(); }

    // The scene's nodes. Only the floor menu and the AR button can be null; a setter ignores null for the others.

    const MapParts& parts() const { return parts_; }
    RefPtr<POILayer> getPOILayer() const { return parts_.floors.shown()->poiLayer; }
    RefPtr<ResultPathNode> getResultPathNode() const { return parts_.floors.shown()->routeNode; }
    BottomPreviewMenu* getBottomPreviewMenu() const { return parts_.bottom.previewBar; }
    void setBottomPreviewMenu(BottomPreviewMenu* bar) { replace(parts_.bottom.previewBar, bar); }
    BottomRecenterMenu* getBottomRecenterMenu() const { return parts_.bottom.recenterBar; }
    void setBottomRecenterMenu(BottomRecenterMenu* bar) { replace(parts_.bottom.recenterBar, bar); }
    BottomShareMenu* getBottomShareMenu() const { return parts_.bottom.shareBar; }
    void setBottomShareMenu(BottomShareMenu* bar) { replace(parts_.bottom.shareBar, bar); }
    stage::SpriteMenuItem* getNavigateButton() const { return parts_.bottom.goButton; }
    void setNavigateButton(stage::SpriteMenuItem* item) { replace(parts_.bottom.goButton, item); }
    stage::Menu* getButtonMenu() const { return parts_.bottom.goMenu; }
    void setButtonMenu(stage::Menu* menu) { replace(parts_.bottom.goMenu, menu); }
    FloorMenu* getFloorMenu() const { return parts_.floorList.menu(); }
    void setFloorMenu(FloorMenu* menu) { parts_.floorList.setMenu(menu); }
    stage::SpriteMenuItem* getARButton() const { return arButton_; }
    void setARButton(stage::SpriteMenuItem* item) { arButton_ = item; }

private:
    template <typename T>
    static void replace(RefPtr<T>& held, T* node) {
        if (node) held = node;
    }

    void listenToTouches();
    void showDefaultFloor();
    void registerWithEngine();
    void jumpToStaticMap(int floorId);

    MapParts parts_;
    Overview overview_{parts_};
    Follower follower_{parts_};
    MapTouches touches_{parts_, overview_};
    RefPtr<stage::SpriteMenuItem> arButton_;
    Notifications::Subscription languageChanges_;
};

}  // namespace LUM
