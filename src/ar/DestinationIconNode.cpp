/*
 * Turns a route and the device's pose into a spot on the camera image, then shows a pin there or a
 * clue at the rim. Each drawIcon cuts the route to its first floor, projects the bearing and pitch
 * towards the end of that part into points from the window's centre, and picks images by the path
 * that leaves there. The pin's own position decides which node is seen, so the pin is moved even
 * while hidden. Visibility must be settled before the movement, because moveTowards reads it.
 */
#include "ar/DestinationIconNode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include <glm/common.hpp>

#include "ar/DestinationImages.h"
#include "ar/MeasurementHelper.h"
#include "base/Log.h"
#include "data/DataManager.h"
#include "mapview/camera/Angles.h"
#include "navigation/CoreEngine.h"
#include "stage/time/Actions.h"

namespace LUM {
namespace {

using stage::Vec2;

constexpr float kMoveSeconds = 0.2F;

// A goal 20 metres away gets scale 1 and one at 40 metres 0.5. The limits take over below about
// 13.3 metres and beyond about 66.7.
constexpr float kFullSizeMetres = 20;
constexpr float kSmallestScale = 0.3F;
constexpr float kLargestScale = 1.5F;

/// The device is held upright, so the camera's view angle spans the height of the screen and this share its width.
constexpr float kViewAngleShareAcross = 24.0F / 36;
constexpr float kWidestViewDegrees = 180;
/// What lies farther round is projected as if it lay here: the tangent would bring it back into view.
constexpr float kSidewaysDegrees = 89.9F;

constexpr float kSideMargin = 35;
constexpr float kTopMargin = 45;
constexpr float kBottomMargin = 10;

/// How far from the middle of a screen of that extent something appears that lies `degrees` off the camera's axis.
float project(float degrees, float viewDegrees, float extent) {
    if (!std::isfinite(degrees)) return 0;
    const float offAxis = std::clamp(shortWayRound(degrees), -kSidewaysDegrees, kSidewaysDegrees);
    // Half the extent belongs to half the view angle: with a view of 60 degrees and an extent of
    // 800, something 30 degrees off lies at 400, just at the edge.
    return extent * std::tan(glm::radians(offAxis)) / (2 * std::tan(glm::radians(viewDegrees / 2)));
}

float pinScaleBetween(Vec2 user, Vec2 goal) {
    if (!MeasurementHelper::hasMapScale()) return 1;
    const float metres = MeasurementHelper::distanceBetweenPositions(user, goal);
    // A distance of 0 or NaN fails the test, so nothing is divided by it.
    return metres > 0 ? std::clamp(kFullSizeMetres / metres, kSmallestScale, kLargestScale) : kLargestScale;
}

/// The part of the screen in which the pin is shown, from the window's centre.
struct Bounds {
    Vec2 low;
    Vec2 high;

    bool surround(Vec2 p) const { return p.x > low.x && p.x < high.x && p.y > low.y && p.y < high.y; }
    // Tall controls can push low above high. This then gives high, where std::clamp would be
    // undefined.
    Vec2 nearestTo(Vec2 p) const { return glm::min(glm::max(p, low), high); }
    /// 0 below the bounds, 1 within and 2 beyond.
    std::size_t zoneOf(Vec2 p, int axis) const {
        if (p[axis] < low[axis]) return 0;
        return p[axis] > high[axis] ? 2 : 1;
    }
};

Bounds usableBounds(stage::Size window, float headerHeight, float footerHeight) {
    const Vec2 half = window.centre();
    // A window of 400 by 800 with a header of 100 and a footer of 50 gives x from -165 to 165 and
    // y from -340 to 255.
    const Bounds bounds{{kSideMargin - half.x, footerHeight + kBottomMargin - half.y},
                        {half.x - kSideMargin, half.y - headerHeight - kTopMargin}};
    logDebug("DestinationIconNode, leftBound %f, rightBound %f, topBound %f, bottomBound %f", bounds.low.x,
             bounds.high.x, bounds.high.y, bounds.low.y);
    return bounds;
}

void pointClue(OffScreenClueIconNode& clue, Edge::PathType type, const Bounds& bounds, Vec2 target) {
    // By zone, from the bottom left.
    constexpr std::array<std::array<float, 3>, 3> kRotations{{{315, 270, 225}, {0, 0, 180}, {45, 90, 135}}};
    // The zone comes from the target, since the clue's own place is already pulled onto the bounds
    // and would count as within. A target beyond the top left gives column 0 and row 2, so 45
    // degrees and the anchor (0, 0).
    const std::size_t column = bounds.zoneOf(target, 0);
    const std::size_t row = bounds.zoneOf(target, 1);
    clue.drawIcon(type, kRotations[row][column]);
    clue.setRotation(kRotations[row][column]);
    clue.setAnchorPoint(Vec2(column, 2 - row) / 2.0F);
}

}  // namespace

void DestinationIconNode::drawIcon(const PathResult& route, float contentHeight, float pitch, float headerHeight,
                                   float footerHeight, float fieldOfView) {
    logDebug("DestinationIconNode, drawIcon");
    setVisible(!route.empty() && acceptsViewAngle(fieldOfView));
    if (!isVisible()) return;
    if (!pin_) build();

    const PathResult run = getFirstSubPath(route);
    const FloorPlan plan(contentHeight);
    const Vec2 user = plan.toNode(run.nodes.front().current->position());
    // The first node is on its own floor, so the run of a route with nodes has a front and a back.
    const Vec2 goal = plan.toNode(run.nodes.back().current->position());
    const Edge::PathType type = getDestinationType(run.nodes.back());
    pin_->setImage(destinationImages(type).pin);

    const stage::Size window = stage::director().getWindowSize();
    // This may exceed half a turn: a bearing of 350 with a compass at 10 gives 340, which project
    // takes as 20 to the left.
    const float toTheRight = MeasurementHelper::bearingBetweenPositions(user, goal) - coreEngine().getCompassData();
    const Vec2 target(project(toTheRight, fieldOfView * kViewAngleShareAcross, window.width),
                      project(-pitch, fieldOfView, window.height));
    const Bounds bounds = usableBounds(window, headerHeight, footerHeight);
    logDebug(
        "DestinationIconNode, offscreenClueXShift %f, offscreenClueYShift %f, offscreenClueXAnchor %f, "
        "offscreenClueYAnchor %f, clueRotation %f",
        target.x, target.y, stage::anchor::kCentre.x, stage::anchor::kCentre.y, 0.0);

    // Tests where the pin is now, not where it is heading, so a pin that glides out of view gives
    // way to the clue only once it crosses the bounds.
    showPinOrClue(bounds.surround(pin_->getPosition()));
    pointClue(*clue_, type, bounds, target);
    moveTowards(target, pinScaleBetween(user, goal), bounds.nearestTo(target));
}

bool DestinationIconNode::acceptsViewAngle(float degrees) {
    // At 180 degrees half the view angle would be 90, where the tangent in project has no usable
    // value.
    if (std::isnormal(degrees) && degrees > 0 && degrees < kWidestViewDegrees) return true;
    // The flag is not set back, so a node reports its first bad angle and not one on each draw.
    if (!std::exchange(reportedViewAngle_, true)) {
        logError("The destination cannot be shown through a camera with a view angle of %g degrees", degrees);
    }
    return false;
}

void DestinationIconNode::build() {
    logDebug("DestinationIconNode, _destIcon");
    pin_ = stage::Sprite::create();
    pin_->setGlobalZOrder(OffScreenClueIconNode::kGlobalZ);
    addChild(pin_);

    logDebug("DestinationIconNode, _offscreenClue");
    clue_ = OffScreenClueIconNode::create();
    addChild(clue_);
}

void DestinationIconNode::showPinOrClue(bool pinIsInView) {
    logDebug("_destIcon x %f", pin_->getPosition().x);
    logDebug("_destIcon y %f", pin_->getPosition().y);
    pin_->setVisible(pinIsInView);
    clue_->setVisible(!pinIsInView);
    logDebug("_destIcon %s", pinIsInView ? "visible" : "not visible");
    logDebug("_offscreenClue %s", pinIsInView ? "not visible" : "visible");
}

// Whichever of the two is shown glides, and the other one jumps.
void DestinationIconNode::moveTowards(Vec2 pinPosition, float pinScale, Vec2 cluePosition) {
    // A new target waits for the running glide to end, so frequent draws do not restart it.
    if (clue_->isVisible() && !clue_->hasActions()) {
        clue_->runAction(stage::action::moveTo(kMoveSeconds, cluePosition));
        // The hidden pin has to follow the target, or the next showPinOrClue would judge an old
        // position and the clue would stay.
        pin_->setPosition(pinPosition);
    }
    if (pin_->isVisible() && !pin_->hasActions()) {
        pin_->runAction(stage::action::moveTo(kMoveSeconds, pinPosition));
        pin_->runAction(stage::action::scaleTo(kMoveSeconds, pinScale));
        clue_->setPosition(cluePosition);
    }
}

// Floors 1, 1, 2, 1 give the first two nodes. The copies keep their next node, so the last one
// still leads to floor 2, which getDestinationType needs to tell a change of floor from the
// route's end.
PathResult DestinationIconNode::getFirstSubPath(const PathResult& route) {
    const auto isElsewhere = [&route](const PathNode& node) {
        return node.current->mapId != route.nodes.front().current->mapId;
    };
    PathResult run;
    run.nodes.assign(route.nodes.begin(), std::find_if(route.nodes.begin(), route.nodes.end(), isElsewhere));
    run.graph = route.graph;
    run.customVertices = route.customVertices;
    return run;
}

Edge::PathType DestinationIconNode::getDestinationType(const PathNode& node) {
    if (!node.next) return Edge::PathType::Walk;
    const Edge* edge = node.nextEdge();
    return edge && node.next->mapId != node.current->mapId ? edge->getPathType() : Edge::PathType::None;
}

Data::Map DestinationIconNode::getCurrentFloor(const PathResult& route) {
    for (const PathNode& node : route.nodes) {
        const Edge* edge = node.nextEdge();
        if (!edge || !isLift(edge->getPathType()) || !node.next || node.next->mapId == kNoFloor) continue;
        const Data::Map* floor = venueData().findMap(node.next->mapId);
        // The first lift with a known far floor ends the search, even if the venue has no record
        // of that floor.
        return floor ? *floor : Data::Map{};
    }
    return {};
}

}  // namespace LUM
