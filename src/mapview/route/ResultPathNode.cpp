/*
 * Draws a route on its floor and keeps the drawing in step with the camera. `applyView` passes a
 * route with both ends to `drawResultPath`, which sees to the pin, then to the line, markers and
 * arrows, and finally counters the camera's scale and rotation. `redraw` compares a fresh trace
 * with what was drawn last, so an unchanged frame builds nothing. `drawnLook_` is the key to that:
 * resetting it forces the line and the markers to be built again.
 */
#include "mapview/route/ResultPathNode.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "base/Containers.h"
#include "data/DataManager.h"
#include "mapview/route/CallOut.h"
#include "mapview/route/MarkerImages.h"
#include "navigation/CoreEngine.h"
#include "stage/Director.h"
#include "stage/draw/Sprite.h"

namespace LUM {
namespace {

using stage::Color;
using stage::Vec2;

struct Stroke {
    float radiusPoints;  ///< On the screen.
    Color color;
};

constexpr Stroke kOuterLine{6, {74, 144, 226}};
constexpr Stroke kInnerLine{4, {154, 198, 220}};
constexpr Color kStaticMapColor{229, 111, 0};

constexpr const char* kPinImage = "icon_pin@2x.png";
constexpr int kPinZ = 5;

bool isStaticMap(int mapId) {
    const Data::Map* floor = venueData().findMap(mapId);
    return floor && floor->isStaticMap();
}

/// Stricter than `==`, for which a lift and a flight of stairs between the same vertices are one route.
bool isSameWay(const PathResult& a, const PathResult& b) {
    const auto isSameStep = [](const PathNode& x, const PathNode& y) {
        return x == y && x.incomingPathType == y.incomingPathType && x.outgoingPathType == y.outgoingPathType;
    };
    // The form of `std::equal` with four iterators also tells routes of different lengths apart.
    return a.startVertex == b.startVertex && a.endVertex == b.endVertex &&
           std::equal(a.nodes.begin(), a.nodes.end(), b.nodes.begin(), b.nodes.end(), isSameStep);
}

// The scale is used as a divisor, so zero, infinity, NaN and values too small to be normal are
// turned away here, before they reach a node.
bool isDrawable(float scale, float rotationDegrees) {
    return std::isnormal(scale) && scale > 0 && std::isfinite(rotationDegrees);
}

}  // namespace

// Leaves out the camera's scale, which changes the size of the markers but not their positions.
// The line needs it for its width, so `==` includes it.
bool ResultPathNode::Look::placesAlike(const Look& other) const {
    return floorHeight == other.floorHeight && unitsPerPoint == other.unitsPerPoint;
}

bool ResultPathNode::Look::operator==(const Look& other) const {
    return placesAlike(other) && scale == other.scale && isStaticMap == other.isStaticMap &&
           isPreview == other.isPreview;
}

bool ResultPathNode::init() {
    initialScale_ = stage::director().getContentScaleFactor();
    addChild(arrows_);
    coreEngine().clearSearchResultCallback.set(this, [this] { clearSearhResult(); });
    languageChanges_ = Notifications::observe(CoreEngine::kLanguageChanged, [this] { hideCallOut(); });
    return true;
}

ResultPathNode::~ResultPathNode() {
    // The callback captures this node and must not outlive it. The ownership check is for the case
    // that another node has taken the callback over.
    coreEngine().clearSearchResultCallback.clearIfOwnedBy(this);
}

float ResultPathNode::floorHeight() const {
    return getParent() ? getParent()->getContentSize().height : 0;
}

void ResultPathNode::applyView(const PathResult& route, int mapId, float scale, float rotationDegrees,
                               float tiltDegrees) {
    // Stored first, since `keepUpright` reads it on both of the paths below. The opposite sign
    // sets the pin against the tilt of the floor.
    setCurrentTilt(-tiltDegrees);
    if (route.startVertex && route.endVertex) {
        drawResultPath(route, mapId, scale, rotationDegrees);
    } else if (isDrawable(scale, rotationDegrees)) {
        keepUpright(scale, rotationDegrees);
    }
}

void ResultPathNode::keepUpright(float scale, float rotationDegrees) {
    const auto counter = [&](Node& node) {
        node.setScale(1 / scale);
        node.setRotation(-rotationDegrees);
    };
    for (const RefPtr<Node>& marker : markers_) counter(*marker);
    if (pin_) {
        counter(*pin_);
        pin_->setRotationX(pinTiltDegrees_);
    }
    arrows_->setArrowScale(1 / scale);
}

// The route

std::vector<PathResult> ResultPathNode::getSubpathForCurrenFloor() const {
    std::vector<PathResult> runs = findAllSubpath();
    eraseIf(runs, [this](const PathResult& run) { return run.nodes.front().current->mapId != mapId_; });
    return runs;
}

void ResultPathNode::drawResultPath(const PathResult& route, int mapId, float scale, float rotationDegrees) {
    if (!isDrawable(scale, rotationDegrees)) return;
    const RefPtr<Node> self(this);  // The call-out's text may come from the host, which may call back.
    // A route that is the same way need not be copied. A start vertex that has moved is still
    // noticed, because `redraw` reads the positions again.
    if (!isSameWay(route, route_)) route_ = route;
    mapId_ = mapId;

    const CoreEngine& engine = coreEngine();
    // Comes before the test below, so the pin can show while the line is hidden. It also may call
    // the host, which can clear the route, and the test then sees the empty one.
    if (engine.isEnableOverViewMode() || engine.getMapMode() == EngineMapMode::Navigation) drawDestination();

    if (!getParent() || route_.empty() || hidden_ || engine.getPreviousBeaconType() == BeaconType::Lift) {
        eraseLine();
        removeMarkers();
        arrows_->setFlowing(false);
    } else {
        const Look look{floorHeight(), stage::director().getContentScaleFactor(), scale, isStaticMap(mapId_),
                        engine.isPreviewModeEnabled()};
        redraw(look);
        // Without the last condition the trail would be filled again at every frame of the camera.
        if (!look.isStaticMap && !look.isPreview && engine.isShowCurrentPathResult() && !arrows_->isFlowing()) {
            drawArrowAnimation();
        }
    }
    // Last, because markers and a pin made above do not have their scale and rotation yet.
    keepUpright(scale, rotationDegrees);
}

void ResultPathNode::redraw(const Look& look) {
    traced_.trace(route_, mapId_);
    // The two are judged apart: a zoom alone rebuilds the line, whose width depends on the scale,
    // and keeps the markers. `drawn_` must be replaced before either is built, as both read it.
    const bool keepsLine = drawnLook_ && *drawnLook_ == look && traced_.legs == drawn_.legs;
    const bool keepsMarkers = drawnLook_ && drawnLook_->placesAlike(look) && traced_.switches == drawn_.switches;
    if (!keepsLine || !keepsMarkers) drawn_ = traced_;
    drawnLook_ = look;

    if (!keepsLine) buildLine(look);
    if (!keepsMarkers) drawMarkers(FloorPlan(look.floorHeight, look.unitsPerPoint));
    // The arrows use the plan with `initialScale_`, whereas the line and the markers use the
    // current content scale factor.
    arrows_->follow(drawn_.legs, arrowPlan());
}

void ResultPathNode::buildLine(const Look& look) {
    ++rebuildCount_;
    clear();
    // A preview shows no line, but the old one has been cleared by now.
    if (look.isPreview) return;
    const FloorPlan plan(look.floorHeight, look.unitsPerPoint);
    // All outer strokes go down before the inner ones, so no outer stroke crosses the inner line
    // where legs meet. At scale 2 a radius of 6 points becomes 3 units of this node.
    for (const Stroke& stroke : {kOuterLine, kInnerLine}) {
        for (const FloorRoute::Leg& leg : drawn_.legs) {
            drawSegment(plan.toNode(leg.from), plan.toNode(leg.to), stroke.radiusPoints / look.scale,
                        look.isStaticMap ? kStaticMapColor : stroke.color);
        }
    }
}

void ResultPathNode::eraseLine() {
    clear();
    drawnLook_.reset();
}

void ResultPathNode::clearSearhResult() {
    eraseLine();
    removeMarkers();
    arrows_->clear();
    hideCallOut();
    // The pin is a child of the floor, so it has to be removed on its own. The call-out goes
    // before it, as the pin's child.
    if (const RefPtr<Node> pin = std::exchange(pin_, nullptr)) pin->removeFromParent();
    route_ = {};
}

void ResultPathNode::hideSearchPath() {
    hidden_ = true;
    eraseLine();
    arrows_->setFlowing(false);
    // Without a pin, arrows already on their way finish their runs, and the markers stay until the
    // next drawing removes them.
    if (!pin_) return;
    removeMarkers();
    arrows_->clear();
}

void ResultPathNode::showSearchPath() {
    hidden_ = false;
    // Brings back the arrows at once. The line and the markers follow at the next
    // `drawResultPath`.
    drawArrowAnimation();
}

// Changes of floor

void ResultPathNode::drawMarkers(const FloorPlan& plan) {
    removeMarkers();
    for (const FloorRoute::Switch& change : drawn_.switches) {
        const Vec2 point = plan.toNode(change.position);
        addFloorSwitchingNode(change.type, point.x, point.y, false, change.otherMapId, change.otherVertexId);
    }
}

void ResultPathNode::addFloorSwitchingNode(BaseEdge::PathType type, float x, float y, bool /*unused*/,
                                           int /*otherMapId*/, int otherVertexId) {
    const std::string_view image = floorSwitchImage(type);
    if (image.empty()) return;
    const RefPtr<Node> marker = stage::Sprite::create(image);
    marker->setPosition({x, y});
    marker->setTag(otherVertexId);
    addChild(marker);
    markers_.push_back(marker);
}

void ResultPathNode::removeMarkers() {
    for (const RefPtr<Node>& marker : markers_) marker->removeFromParent();
    markers_.clear();
}

// The destination

void ResultPathNode::drawDestination() {
    const bool endsHere = route_.endVertex && route_.endVertex->mapId == mapId_;
    // The pin is made on the floor where the route ends, and needs the parent to hold it. It is
    // then kept for later calls until the route is cleared.
    if (endsHere && !pin_ && getParent()) {
        pin_ = stage::Sprite::create(kPinImage);
        pin_->setAnchorPoint(stage::anchor::kBottomCentre);
        getParent()->addChild(pin_, kPinZ);
    }
    if (!pin_) return;
    if (destination_) pin_->setPosition(arrowPlan().toNode(*destination_));
    if (!endsHere || callOut_) return;

    const std::string name = coreEngine().getPoiMapDisplayName();
    if (!pin_ || callOut_) return;  // The host has cleared or drawn the route meanwhile.
    callOut_ = makeCallOut(name);
    callOut_->setPosition(pin_->getContentSize().toVec2() * stage::anchor::kTopCentre);
    // As a child of the pin the call-out shares its scale, rotation and tilt, so `keepUpright`
    // does not handle it separately.
    pin_->addChild(callOut_);
}

void ResultPathNode::hideCallOut() {
    if (const RefPtr<Node> callOut = std::exchange(callOut_, nullptr)) callOut->removeFromParent();
}

// Arrows

void ResultPathNode::drawArrowAnimation() {
    if (route_.empty()) return;
    prefillArrow();
    arrows_->setFlowing(true);
}

void ResultPathNode::prefillArrow() {
    // Traces for itself, so it also works before anything is drawn. It leaves `drawn_` alone,
    // which has to go on describing the line and markers on show.
    traced_.trace(route_, mapId_);
    arrows_->follow(traced_.legs, arrowPlan());
    arrows_->fill();
}

void ResultPathNode::repeatArrowAnimation(float /*seconds*/) {
    if (!route_.empty()) arrows_->addArrow();
}

void ResultPathNode::onSpriteAnimtionFinish(Node* sprite) {
    // Holds the sprite through both removals, as the first may drop the last other reference to
    // it.
    const RefPtr<Node> finished(sprite);
    arrows_->removeChild(finished);
    removeChild(finished);
}

}  // namespace LUM
