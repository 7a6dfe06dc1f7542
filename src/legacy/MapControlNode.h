#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "data/DataRefreshListener.h"
#include "legacy/CompassButton.h"
#include "legacy/FloorSwitcher.h"
#include "legacy/FloorView.h"
#include "legacy/GestureTracker.h"
#include "legacy/MapEventSource.h"
#include "legacy/RouteTracker.h"
#include "legacy/Viewport.h"
#include "mapview/debug/BeaconNode.h"
#include "navigation/SPBeacon.h"

namespace LUM {

/// The whole legacy view in one node; see docs/legacy-view.md. It shows the loaded venue, and follows when another is
/// loaded. Until there is one with a floor, it is only a background and what needs a floor does nothing.
class MapControlNode : public stage::Node, public legacy::MapEventSource, private DataRefreshListener {
public:
    static constexpr stage::Color GroundBackgroundColor{123, 122, 120};
    static constexpr stage::Color OtherBackgroundColor{106, 106, 104};
    static constexpr float kDefaultScale = 3;
    static constexpr int kNoFloorIndex = -99999;
    /// As the start of a search: wherever the user is.
    static constexpr int kUserVertexId = legacy::RouteTracker::kUserVertexId;

    static RefPtr<MapControlNode> create() { return stage::create<MapControlNode>(); }

    bool init() override;
    ~MapControlNode() override;
    void update(float seconds) override;

    // Settings

    const MapConfig& getConfig() const { return config_; }
    void setConfig(const MapConfig& config);
    void setFixedLists(FixedLists lists);
    /// Each from 0 to 255. It lasts until the next change of floor.
    void setBackgroundColor(float red, float green, float blue);
    bool isDebugEnabled() const { return debugEnabled_; }
    void setDebugEnable(bool enable) { debugEnabled_ = enable; }
    /// This view has no such mask.
    void setOutdoorMaskHidden(bool /*hidden*/) {}

    // The view

    MapMode getMapMode() const { return mode_; }
    /// Also reports the mode that is current already.
    void setMapMode(MapMode mode);
    const MapCoord& getMapCoord() const { return viewport_.coord(); }
    float getMapScale() const { return getMapCoord().scale; }
    /// The next frame applies it, within the floor's limits.
    void setMapScale(float scale);
    void updateMapCoord(bool animateOffset, bool animateRotation, bool animateScale, bool animatePosition);
    /// Centres the view on the user.
    void locateMe(bool headingUp, bool apply);
    /// The next `updateMapCoord` applies it.
    void moveMapCoordToScreenPosition(stage::Vec2 floorPoint, stage::Vec2 windowPoint, float rotation, bool unused);

    // The compass

    void configCompassControl();
    void setCompassTopOffsetPx(int pixels);
    void setCompassRightOffsetPx(int pixels);
    stage::Node* getCompassButton() const { return compass_; }

    // Floors. An index is a place in the venue's list of maps.

    /// Null while there is none.
    legacy::FloorView* getFloor() const { return floor_; }
    int getFloorIndex() const { return floor_ ? floor_->index() : kNoFloorIndex; }
    const legacy::FloorSwitcher& getFloorMenu() const { return *floorMenu_; }
    void configChangeFloorControl();
    void changeToFloorByIndex(int index);
    void onFloorClicked(stage::Node* sender, int index);
    void setFloorControlEnable(bool enable) { floorMenu_->setVisible(enable); }
    void setContentInset(float /*unused*/, float bottom, float /*unused*/, float /*unused*/) {
        floorMenu_->setBottomInset(bottom);
    }
    void playUpFloorAnimation(stage::Node* previousBackdrop, stage::Node* image);
    void playDownFloorAnimation(stage::Node* previousBackdrop, stage::Node* image);

    // Points of interest

    void configPointOfInterests();
    void setPointOfInterestVisible(PointOfInterest* point, bool visible);
    /// With false, only promoted points take taps.
    void setAllPointsTappable(bool tappable) { allPointsTappable_ = tappable; }

    // Touches. The first three take those of an event, and the next three all the fingers on the map.

    virtual void onTouchesBegan(const stage::Touches& touches, stage::TouchEvent& event);
    virtual void onTouchesMoved(const stage::Touches& touches, stage::TouchEvent& event);
    virtual void onTouchesEnded(const stage::Touches& touches, stage::TouchEvent& event);
    virtual void touchesBegan(const stage::Touches& fingers, stage::TouchEvent& event);
    virtual void touchesMoved(const stage::Touches& fingers, stage::TouchEvent& event);
    virtual void touchesEnded(const stage::Touches& fingers, stage::TouchEvent& event);
    virtual void onPan(const stage::Touch& touch);
    virtual void onZoomAndRoate(const stage::Touches& fingers);
    virtual void onTap(const stage::Touch& touch);
    void inertia();

    static stage::Vec2 getLocation(const stage::Touch& touch) { return touch.location; }
    static stage::Vec2 getPreviousLocation(const stage::Touch& touch) { return touch.previous; }
    /// The angle from `b` to `a`, in degrees.
    static float getRotationRadiansDelta(stage::Vec2 a, stage::Vec2 b) { return directionOf(a) - directionOf(b); }

    // The route

    /// Empties the current route and forgets an arrival, and only returns the routes that it finds.
    std::vector<PathResult> searchPossiblePath(int from, int to, int count, bool showStart);
    void clearSearhResult();
    void setPathResult(const PathResult& route);
    PathResult getPathResult() const { return tracker_.route(); }
    /// Every frame draws the route anyway.
    void drawResultPath() {}

    /// Puts a walker on the floor, for `simulateNavigation` to move along the route.
    void configNavigation();
    void simulateNavigation(float seconds);
    void configDebugWalkingPath() {}

    // Positioning

    /// Listens to the positioning bridge, in place of whoever did, for as long as the node lives.
    void configLocationManager();
    void configBeacons() { beaconNodes_.clear(); }
    const std::vector<SPBeacon>& getBeacons() const { return beacons_; }
    /// An entry, without a marker, for each device heard on this floor.
    const std::map<int, RefPtr<BeaconNode>>& getBeaconNodes() const { return beaconNodes_; }

    void onIndoorLocationUpdate(int type, SPLocation location);
    /// The last fix.
    SPLocation getCurrentLocation() const { return fix_.value_or(SPLocation()); }
    int getLocationType() const { return locationType_; }
    void onCompassUpdate(float degrees);
    float getHeading() const { return heading_; }

    SPProximity getProximity() const { return proximity_; }
    void resetProximity();

protected:
    void onEnter() override;
    void onExit() override;

private:
    /// Keeps the navigation modes from pulling the map away under the user's fingers.
    struct Hold {
        enum class Phase { None, Touching, Waiting, Returning };

        Phase phase = Phase::None;
        float idleSeconds = 0;
    };

    void onDataUpdated() override;
    void showFloor(int index);
    void playFloorAnimation(legacy::FloorView::Direction direction, stage::Node* previous, stage::Node* image);
    void apply(legacy::Viewport::Glide glide = {});
    float headingUpRotation() const;

    void navigate(float seconds);
    void setHold(Hold::Phase phase);
    void returnToUser();
    void followRoute();
    void reportArrival();
    void searchAgain();
    /// Without running an update.
    void makeCurrent(const PathResult& route);
    void redrawRoute();
    /// The last fix, on no floor if the venue does not have its floor.
    SPLocation user() const;
    /// Null unless there is a fix inside the plan.
    std::shared_ptr<Vertex> makeUserVertex() const;
    void showVertex(const Vertex& vertex);

    void onBeacons(const std::vector<SPBeacon>& beacons);
    void onCompassReading(double degrees);
    void onProximityEnter(const SPProximity& event);
    void onProximityExit(const SPProximity& event);
    void onPromotionClosed();

    MapConfig config_;
    FixedLists fixedLists_;
    std::vector<legacy::PoiEntry> poiEntries_;
    MapMode mode_ = MapMode::Free;
    bool debugEnabled_ = true;
    bool allPointsTappable_ = true;

    RefPtr<stage::Node> background_;
    RefPtr<legacy::FloorView> floor_;
    RefPtr<legacy::FloorSwitcher> floorMenu_ = stage::create<legacy::FloorSwitcher>();
    RefPtr<legacy::CompassButton> compass_;

    legacy::Viewport viewport_;
    legacy::GestureTracker gestures_;
    Hold hold_;
    legacy::RouteTracker tracker_;
    bool reportingArrival_ = false;

    std::optional<SPLocation> fix_;
    int locationType_ = 0;
    float heading_ = 0;  ///< Degrees.
    std::vector<SPBeacon> beacons_;
    std::map<int, RefPtr<BeaconNode>> beaconNodes_;
    SPProximity proximity_;
    std::int64_t lastProximityIdentity_ = 0;
};

}  // namespace LUM
