/*
 * Runs the map: it builds a floor from the venue's data, moves the view over it as the mode
 * demands, and reports changes to the callbacks. Venue data enters through `onDataUpdated`, which
 * has `showFloor` replace `floor_`; until that has happened once, most operations do little or
 * nothing. In each frame `update` lets the mode adjust the coordinate in `viewport_`, and `apply`
 * then carries the resulting pose to the floor, its markers and the route.
 */
#include "legacy/MapControlNode.h"

#include <cmath>
#include <utility>

#include "base/Log.h"
#include "base/Numbers.h"
#include "data/DataManager.h"
#include "legacy/SPLocationManagerBridge.h"
#include "stage/draw/LayerColor.h"
#include "stage/time/Actions.h"

// The node's life, its floors and its view. An operation that reaches a callback and goes on afterwards holds `self`,
// and reads the members afresh.

namespace LUM {
namespace {

using legacy::FloorView;
using stage::Vec2;

constexpr int kControlsZ = 1;
constexpr float kTintSeconds = 0.3F;

}  // namespace

bool MapControlNode::init() {
    config_ = {};
    background_ = stage::LayerColor::create(GroundBackgroundColor);
    addChild(background_);
    addChild(viewport_.root());
    addChild(floorMenu_, kControlsZ);

    venueData().addRefreshListener(this);
    // The venue may have been loaded before this node existed, so the first floor does not wait
    // for the next refresh.
    onDataUpdated();
    return true;
}

// Undoes the registrations, which hold a bare pointer to this node and would otherwise be called
// after its end.
MapControlNode::~MapControlNode() {
    venueData().removeRefreshListener(this);
    positioningBridge().clearCallbacksOf(this);
}

void MapControlNode::onEnter() {
    scheduleUpdate();
}

// Leaving may end every action, and the node is to be sound if it comes back.
void MapControlNode::onExit() {
    viewport_.settle();
    setHold(Hold::Phase::None);
}

// Keeps the floor's index if the new data still has it: with three floors left, index 2 stays and
// index 3 falls back to 0. Data without floors leaves the present floor on show.
void MapControlNode::onDataUpdated() {
    const int floorCount = static_cast<int>(venueData().maps().size());
    configChangeFloorControl();
    if (floorCount == 0) return;

    if (!floor_) {
        // Before there is a floor, `setMapScale` takes any finite number, so an unusable one is
        // caught here.
        if (!ScaleLimits::isUsable(getMapScale())) viewport_.coord().scale = kDefaultScale;
        configCompassControl();
        configLocationManager();
    }
    poiEntries_ = legacy::readPoiEntries(venueData().venueDocument());
    showFloor(floor_ && floor_->index() < floorCount ? floor_->index() : 0);
}

// Settings

void MapControlNode::setConfig(const MapConfig& config) {
    config_ = config;
    if (floor_) floor_->applyConfig(config_);
}

void MapControlNode::setFixedLists(FixedLists lists) {
    fixedLists_ = std::move(lists);
    if (floor_) floor_->setFixedLists(fixedLists_);
}

void MapControlNode::setBackgroundColor(float red, float green, float blue) {
    if (!background_) return;
    const auto channel = [](float value) { return static_cast<std::uint8_t>(saturatingCast<int>(value)); };
    // A tint begun by `showFloor` would otherwise go on and paint over this colour.
    background_->stopAllActions();
    background_->setColor({channel(red), channel(green), channel(blue)});
}

// The view

void MapControlNode::setMapMode(MapMode mode) {
    const RefPtr<Node> self(this);
    mode_ = mode;
    setHold(Hold::Phase::None);
    gestures_.forgetDistance();
    // Shows the new mode's view at once, with no time passing, before the callback hears of it.
    update(0);
    callbacks().mapModeChangedCallback(mode_);
}

void MapControlNode::setMapScale(float scale) {
    if (!std::isfinite(scale)) {
        logError("A map scale has to be a finite number");
        return;
    }
    viewport_.coord().scale = scale;
    if (floor_ && !ScaleLimits::isUsable(scale)) viewport_.limitScale();
}

void MapControlNode::updateMapCoord(bool animateOffset, bool animateRotation, bool animateScale, bool animatePosition) {
    apply({animateOffset, animateRotation, animateScale, animatePosition});
}

void MapControlNode::apply(legacy::Viewport::Glide glide) {
    const RefPtr<FloorView> floor = floor_;
    if (!floor) return;
    viewport_.apply(glide);
    const legacy::Pose pose = viewport_.pose();
    // Heading up, the marker is turned against the view, so it stays upright while the map is
    // still turning. Once that is done both branches agree: a heading of 90 gives a rotation of
    // 270, and -270 is the same angle as 90.
    floor->applyPose(pose, tracker_.route(), legacy::isHeadingUp(mode_) ? -pose.rotation : heading_);
}

float MapControlNode::headingUpRotation() const {
    return withoutWholeTurns(kFullTurnDegrees - heading_);
}

void MapControlNode::update(float seconds) {
    if (!floor_) return;
    const RefPtr<Node> self(this);
    if (gestures_.fingers().empty()) inertia();
    // True from the tracker asks for a new route from where the user is now.
    if (tracker_.follow(user(), seconds, config_)) searchAgain();
    compass_->setRotation(legacy::isHeadingUp(mode_) ? kFullTurnDegrees - heading_ : 0);

    switch (mode_) {
        case MapMode::Free: apply(); break;
        case MapMode::CompassFollow:
            // Only the rotation follows the user here, so the map has to turn about the middle of
            // the window and otherwise stays where it was dragged.
            viewport_.coord().pivotOn(stage::director().getWindowSize().centre());
            viewport_.coord().rotation = headingUpRotation();
            updateMapCoord(false, true, false, false);
            break;
        case MapMode::Navigation:
        case MapMode::NavigationHeadingUp: navigate(seconds); break;
        case MapMode::Locate:
        case MapMode::LocateHeadingUp: locateMe(legacy::isHeadingUp(mode_), /*apply=*/true); break;
    }
}

void MapControlNode::locateMe(bool headingUp, bool apply) {
    if (!floor_) return;
    // Speed left over from a gesture would pull the view away from the user again.
    gestures_.stopCoasting();
    const Vec2 point = floor_->plan().toNode(getCurrentLocation().position());
    floor_->user().setPosition(point);
    floor_->user().setRegionRadius(0);
    // The view goes to where the user would be on this floor, but the marker is not drawn where nobody is.
    floor_->user().setVisible(fix_ && floor_->holds(user()));

    viewport_.coord().pin(point, floor_->getContentSize(), stage::director().getWindowSize().centre());
    if (headingUp) viewport_.coord().rotation = headingUpRotation();
    // Heading up, only the rotation glides; otherwise all four parts do. Without `apply` the
    // coordinate is set but not yet shown.
    if (apply) updateMapCoord(!headingUp, true, !headingUp, !headingUp);
}

// Changes only the coordinate, which shows with the next `apply`. Numbers that are not finite are
// refused, since they would stay in the coordinate and spoil whatever is later added to it.
void MapControlNode::moveMapCoordToScreenPosition(Vec2 floorPoint, Vec2 windowPoint, float rotation, bool /*unused*/) {
    if (!floor_) return;
    if (!stage::isFinite(floorPoint) || !stage::isFinite(windowPoint) || !std::isfinite(rotation)) {
        logError("The map can only be moved by finite numbers");
        return;
    }
    viewport_.coord().rotation = rotation;
    viewport_.coord().show(floorPoint, floor_->getContentSize(), windowPoint);
}

// The compass

void MapControlNode::configCompassControl() {
    if (compass_) compass_->removeFromParent();
    compass_ = stage::create<legacy::CompassButton>([this] {
        // A mode that is its own twin has nothing to switch to, so the tap does nothing.
        if (legacy::twinOf(mode_) != mode_) setMapMode(legacy::twinOf(mode_));
    });
    addChild(compass_, kControlsZ);
}

void MapControlNode::setCompassTopOffsetPx(int pixels) {
    if (compass_) compass_->setTopOffset(pixels);
}

void MapControlNode::setCompassRightOffsetPx(int pixels) {
    if (compass_) compass_->setRightOffset(pixels);
}

// Floors

void MapControlNode::configChangeFloorControl() {
    floorMenu_->setFloors(venueData().maps(), [this](Node* sender, int index) { onFloorClicked(sender, index); });
    floorMenu_->highlight(getFloorIndex());
}

void MapControlNode::onFloorClicked(Node* /*sender*/, int index) {
    const RefPtr<Node> self(this);
    changeToFloorByIndex(index);
    // In the locating modes the next `update` would take the view back to the user, away from the
    // floor just chosen. The navigation modes are kept.
    if (!legacy::isNavigating(mode_)) setMapMode(MapMode::Free);
}

void MapControlNode::changeToFloorByIndex(int index) {
    floorMenu_->highlight(index);
    const bool exists = index >= 0 && index < static_cast<int>(venueData().maps().size());
    // The index is checked here because `showFloor` uses it unchecked, and the floor on show is
    // not built a second time.
    if (floor_ && exists && index != floor_->index()) showFloor(index);
}

// Needs a valid index. The new floor starts empty, so configuration, lists, points of interest,
// the fix and the route are all given to it again, and the closing `apply` poses what was added.
// The callback comes last, as it may destroy the node.
void MapControlNode::showFloor(int index) {
    const RefPtr<Node> self(this);
    floorMenu_->highlight(index);
    background_->stopAllActions();
    background_->runAction(
        stage::action::tintTo(kTintSeconds, index == 0 ? GroundBackgroundColor : OtherBackgroundColor));

    // The local reference keeps the old floor alive until the transition has been handed it.
    const RefPtr<FloorView> previous =
        std::exchange(floor_, stage::create<FloorView>(venueData().maps()[index], index));
    viewport_.setFloor(floor_);
    viewport_.apply({});
    // An equal index, as after a reload, counts as up. The very first floor has no predecessor and
    // appears without a transition.
    if (previous && previous->index() <= index) playUpFloorAnimation(previous, &floor_->image());
    if (previous && previous->index() > index) playDownFloorAnimation(previous, &floor_->image());

    configBeacons();
    if (config_.showBeaconMarkers) beacons_ = positioningBridge().getBeacons();
    floor_->applyConfig(config_);
    floor_->setFixedLists(fixedLists_);
    configPointOfInterests();
    if (fix_) floor_->showFix(user());
    redrawRoute();
    apply();

    // A venue that is loaded again leaves the floor as it was.
    if (!previous || previous->index() != index) callbacks().floorSwitchCallback(index);
}

void MapControlNode::playUpFloorAnimation(Node* previousBackdrop, Node* image) {
    playFloorAnimation(FloorView::Direction::Up, previousBackdrop, image);
}

void MapControlNode::playDownFloorAnimation(Node* previousBackdrop, Node* image) {
    playFloorAnimation(FloorView::Direction::Down, previousBackdrop, image);
}

void MapControlNode::playFloorAnimation(FloorView::Direction direction, Node* previous, Node* image) {
    // A floor cannot fade itself out, so the one on show is refused as `previous`.
    if (floor_ && previous && image && previous != floor_.get()) floor_->playTransition(direction, *previous, *image);
}

// Points of interest

void MapControlNode::configPointOfInterests() {
    if (!floor_) return;
    const auto pois = stage::create<legacy::PoiMarkers>(proximity_.getPointOfInterest().getIdentity(),
                                                        [this] { onPromotionClosed(); });
    for (const legacy::PoiEntry& entry : poiEntries_) {
        // Entries are matched by the floor's name, not its index, so one that names no floor of
        // the venue is not shown.
        if (entry.floorName == floor_->name()) pois->add(entry, floor_->mapId(), floor_->plan());
    }
    floor_->setPois(pois);
}

void MapControlNode::setPointOfInterestVisible(PointOfInterest* point, bool visible) {
    if (point) legacy::PoiMarkers::setShown(*point, visible);
}

}  // namespace LUM
