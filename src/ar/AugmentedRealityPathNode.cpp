/*
 * Draws a route as a line with moving arrows, an arrow head, a pin and floor markers, as children
 * of this node or of its parent, the floor. Each valid drawResultPath stores mode, scale and
 * visibility and rebuilds the line; the per-frame update then lays the arrows along the line from
 * that stored state. Sizes meant for the screen are divided by the parent's scale, so they look
 * the same at any zoom. The node needs a parent before it can draw, since positions are converted
 * with the parent's height.
 */
#include "ar/AugmentedRealityPathNode.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "ar/ArrowAnimator.h"
#include "ar/MeasurementHelper.h"
#include "ar/RouteStyle.h"
#include "base/Containers.h"
#include "base/Log.h"
#include "navigation/CoreEngine.h"
#include "stage/time/Actions.h"

namespace LUM {
namespace {

using stage::Vec2;
using DrawMode = AugmentedRealityPathNode::DrawMode;

constexpr float kGlobalZ = 700;
constexpr float kMetresAhead = 6;

constexpr float kSimplificationPoints = 30;  ///< On the screen.
constexpr stage::Color kPathColor{43, 160, 219};
constexpr int kLineZ = -10;

constexpr float kArrowCycleSeconds = 1;
constexpr int kArrowActionTag = 1;
constexpr Vec2 kStraightAhead{0, 150};

/// It points up.
constexpr const char* kHeadImage = "map_path_arrow_white@2x.png";
// Head and halo use one image and stand in one place. The halo's factor is about 1.33 against the
// head's 1.12, so a white rim shows around the blue head.
constexpr float kHeadScale = 28.0F / 25;
constexpr float kHaloScale = 28.0F / 21;
constexpr int kHaloZ = 0;
constexpr int kHeadZ = 1;

constexpr const char* kPinImage = "icon_pin@2x.png";
constexpr int kPinZ = 5;
constexpr int kMarkerZ = 1000;

/// Sizes on the screen.
struct Style {
    float lineRadius;
    float arrowScale;
    float spacingInArrowHeights;
};

Style styleOf(DrawMode mode) {
    switch (mode) {
        case DrawMode::Plain: return {6, 1, 2.5F};
        case DrawMode::AugmentedReality: return {60, 2, 2.5F};
    }
    return {0, 1, 1};
}

RefPtr<stage::Sprite> makeHead(stage::Color color, std::uint8_t opacity) {
    auto head = stage::Sprite::create(kHeadImage);
    head->setAnchorPoint(stage::anchor::kBottomCentre);
    head->setColor(color);
    head->setOpacity(opacity);
    return head;
}

void placeHead(stage::Node& head, Vec2 a, Vec2 b, float scale, stage::Color color, bool atA) {
    head.setScale(scale);
    head.setRotation(MeasurementHelper::bearingBetweenPositions(b, a));
    head.setPosition(atA ? a : b);
    head.setVisible(true);
    head.setColor(color);
}

float lengthOf(const PathResult& run) {
    float metres = 0;
    for (std::size_t i = 1; i < run.nodes.size(); ++i) {
        metres += AugmentedRealityPathNode::distanceBetweenNodes(run.nodes[i - 1], run.nodes[i]);
    }
    return metres;
}

}  // namespace

bool AugmentedRealityPathNode::init() {
    initialScale_ = stage::director().getContentScaleFactor();
    // The callback holds a bare pointer to this node, so the destructor has to take it back, and
    // does so only while this node still owns it.
    coreEngine().clearSearchResultCallback.set(this, [this] { clearSearhResult(); });
    setGlobalZOrder(kGlobalZ);
    head_ = makeHead(routeStyle::kBlue, routeStyle::kBlueOpacity);
    halo_ = makeHead(stage::color::kWhite, routeStyle::kWhiteOpacity);
    return true;
}

AugmentedRealityPathNode::~AugmentedRealityPathNode() {
    coreEngine().clearSearchResultCallback.clearIfOwnedBy(this);
}

void AugmentedRealityPathNode::onEnter() {
    scheduleUpdate();
    // A node that enters again may still carry its endless action; a second one would write the
    // same arrow offset.
    if (hasAction(kArrowActionTag)) return;
    runAction(stage::action::repeatForever(std::make_unique<ArrowAnimator>(kArrowCycleSeconds)), kArrowActionTag);
}

// The route

void AugmentedRealityPathNode::drawResultPath(const PathResult& route, int floorId, float scale, float rotation,
                                              DrawMode mode, bool show) {
    // The line goes first, so a call that returns early leaves no stale line behind. isnormal
    // turns away zero, infinity and NaN, which would spoil the divisions by scale below.
    line_->clear();
    if (!std::isnormal(scale) || scale < 0 || !std::isfinite(rotation)) return;
    show_ = show;
    mode_ = mode;
    scale_ = scale;
    Node* const floor = getParent();
    if (!floor || route.empty() || hidden_ || coreEngine().getPreviousBeaconType() == BeaconType::Lift) return;

    if (line_->getParent() != floor) floor->addChild(line_, kLineZ);
    if (arrows_->getParent() != floor) floor->addChild(arrows_);
    // showHead adds the head and its halo as children anew, so they must be off the node by then.
    // floorId_ is set before drawPin and the runs, which compare with it.
    removeHeadAndMarkers();
    floorId_ = floorId;
    drawPin(route, rotation);

    // At the AR scene's scale of 4.8, the 30 points become 6.25 of the parent's units, and the AR
    // line's 60 become 12.5.
    line_->setSimplificationEpsilon(kSimplificationPoints / scale);
    line_->setLineWidth(styleOf(mode).lineRadius / scale);
    line_->setVisible(show);
    if (mode == DrawMode::AugmentedReality) {
        drawWayAhead(findAllSubpath(route));
    } else {
        for (const PathResult& run : getSubpathForCurrenFloor(route)) drawLine(traceRun(run));
    }
}

//   o-----o--------o - - -x - - - - o        The line is cut at x, between the last near node and the next.
//   |<--- kMetresAhead -->|
void AugmentedRealityPathNode::drawWayAhead(const Runs& runs) {
    // Only the route's first run counts here: if it lies on another floor, nothing is drawn ahead,
    // even where a later run returns to this floor.
    if (runs.empty() || runs.front().nodes.front().current->mapId != floorId_) return;
    const std::vector<PathNode>& whole = runs.front().nodes;
    const Runs near = filterPathsByDistance(runs, kMetresAhead);
    const PathResult& kept = near.front();
    std::vector<Vec2> points = traceRun(kept);
    const Vec2 last = points.back();

    if (kept.nodes.size() < whole.size()) {
        const PathNode& next = whole[kept.nodes.size()];
        const Vec2 beyond = resolveVertexToPoint(*next.current);
        const float edgeMetres = distanceBetweenNodes(kept.nodes.back(), next);
        // With nodes at 0, 2.5, 5 and 8 metres, three are kept, and the cut falls (6 - 5) / 3, a
        // third of the way along the next edge. If the kept nodes span exactly 6 metres, the next
        // edge may have no length, and the check avoids 0 / 0.
        const float share = edgeMetres > 0 ? (kMetresAhead - lengthOf(kept)) / edgeMetres : 0;
        points.push_back(calculateTempPoint(last, beyond, share));
        if (points.back() != beyond) {
            showHead(beyond, points.back(), /*atA=*/false);
            return drawLine(points);
        }
    }

    // A custom vertex may stand on its neighbour, and two points in one place give no direction.
    const auto behind = std::find_if(points.rbegin(), points.rend(), [last](Vec2 point) { return point != last; });
    if (behind != points.rend()) showHead(last, *behind, /*atA=*/true);
    drawLine(points);
}

std::vector<Vec2> AugmentedRealityPathNode::traceRun(const PathResult& run) {
    std::vector<Vec2> points;
    for (const PathNode& node : run.nodes) {
        const Vec2 point = points.emplace_back(resolveVertexToPoint(*node.current));
        const auto markWayTo = [&](const Vertex* other, Edge::PathType type) {
            if (!other || other->mapId == node.current->mapId) return;
            addFloorSwitchingNode(type, point.x, point.y, false, other->mapId, other->id);
        };
        markWayTo(node.previous, node.incomingPathType);
        if (mode_ == DrawMode::Plain) markWayTo(node.next, node.outgoingPathType);
    }
    return points;
}

void AugmentedRealityPathNode::drawLine(const std::vector<Vec2>& points) {
    line_->begin();
    line_->setPathColor(kPathColor);
    line_->pushPoints(points);
    line_->end();
}

void AugmentedRealityPathNode::clearSearhResult() {
    removeHeadAndMarkers();
    line_->clear();
    line_->removeFromParent();
    arrows_->clear();
    arrows_->removeFromParent();
    if (const RefPtr<Node> pin = std::exchange(pin_, nullptr)) pin->removeFromParent();
    destination_.reset();
}

void AugmentedRealityPathNode::hideSearchPath() {
    hidden_ = true;
    if (pin_) removeHeadAndMarkers();
    line_->clear();
    arrows_->clear();
}

// The arrow head and the markers

void AugmentedRealityPathNode::showHead(Vec2 a, Vec2 b, bool atA) {
    if (!show_) return;
    addArrowHeadBackground(a, b, scale_, stage::color::kWhite, atA);
    addArrowHead(a, b, scale_, routeStyle::kBlue, atA);
    addChild(halo_, kHaloZ);
    addChild(head_, kHeadZ);
}

void AugmentedRealityPathNode::addArrowHead(Vec2 a, Vec2 b, float scale, stage::Color color, bool atA) {
    placeHead(*head_, a, b, kHeadScale / scale, color, atA);
}

void AugmentedRealityPathNode::addArrowHeadBackground(Vec2 a, Vec2 b, float scale, stage::Color color, bool atA) {
    placeHead(*halo_, a, b, kHaloScale / scale, color, atA);
}

void AugmentedRealityPathNode::addFloorSwitchingNode(Edge::PathType type, float x, float y, bool /*unused*/,
                                                     int otherFloorId, int vertexId) {
    const RefPtr<Node> icon = markers_.add(type, otherFloorId, vertexId);
    if (!icon) return;
    icon->setPosition({x, y});
    icon->setScale(1 / scale_);
    addChild(icon, kMarkerZ);
}

void AugmentedRealityPathNode::removeHeadAndMarkers() {
    markers_.clear();
    halo_->removeFromParent();
    head_->removeFromParent();
}

// The pin

void AugmentedRealityPathNode::drawPin(const PathResult& route, float rotation) {
    const bool endsHere = route.endVertex && route.endVertex->mapId == floorId_;
    // The pin is made once, when the route's end is first on the drawn floor. On other floors it
    // is only hidden, until clearSearhResult drops it.
    if (endsHere && !pin_) {
        logDebug("_destinationPinNode not visible");
        pin_ = stage::Sprite::create(kPinImage);
        pin_->setAnchorPoint(stage::anchor::kBottomCentre);
        getParent()->addChild(pin_, kPinZ);
    }
    if (pin_) pin_->setVisible(endsHere);
    if (!endsHere) return;

    pin_->setPosition(destination_.value_or(resolveVertexToPoint(*route.endVertex)));
    pin_->setScale(1 / scale_);
    // Turns against the floor's rotation, so the pin stays upright on the screen while the floor
    // turns below it.
    pin_->setRotation(-rotation);
    pin_->setRotationX(pinTilt_);
    logDebug("_destinationPinNode visible");
}

void AugmentedRealityPathNode::setDestPosition(Vec2 position) {
    // Converted at once with the parent's present height, so the node must already be on a floor
    // of the right size; without a parent the height counts as 0.
    destination_ = FloorPlan(floorHeight(), initialScale_).toNode(position);
}

// The arrows

void AugmentedRealityPathNode::update(float seconds) {
    if (!hidden_) drawArrow(seconds);
}

void AugmentedRealityPathNode::drawArrow(float /*seconds*/) {
    // The arrows are laid afresh on each frame with the offset that ArrowAnimator moves from 0 to
    // 1 spacing. At 1 each arrow stands where its neighbour stood at 0, which hides the restart of
    // the cycle.
    arrows_->clear();
    logDebug("---");
    const Style style = styleOf(mode_);
    const GuideArrows::Pattern pattern{style.spacingInArrowHeights * arrows_->arrowHeight() / scale_,
                                       line_->getLineWidth() / 2, arrowOffset_, style.arrowScale / scale_};
    if (show_) {
        for (const PathDrawer::SubPath& path : line_->subPaths()) arrows_->lay(path.simplifiedPoints, pattern);
    } else if (const PathDrawer::SubPath* first = line_->getSubPathAtIndex(0)) {
        // Even while invisible, the line gives the starting point. The arrows run 150 of the
        // parent's units up from there, which is 720 points at a scale of 4.8.
        const Vec2 start = first->simplifiedPoints.front();
        arrows_->lay({start, start + kStraightAhead}, pattern);
    }
}

// Measuring routes

AugmentedRealityPathNode::Runs AugmentedRealityPathNode::getSubpathForCurrenFloor(const PathResult& route) const {
    Runs runs = findAllSubpath(route);
    eraseIf(runs, [this](const PathResult& run) { return run.nodes.front().current->mapId != floorId_; });
    return runs;
}

AugmentedRealityPathNode::Runs AugmentedRealityPathNode::filterPathsByDistance(const Runs& runs, float metres) {
    if (runs.empty() || runs.front().empty()) return {};
    Runs near{runs.front()};
    std::vector<PathNode>& nodes = near.front().nodes;
    std::size_t count = 1;
    // The first node is kept regardless. With edges of 2.5, 2.5 and 3 metres and a limit of 6, the
    // nodes at 2.5 and 5 are counted; the sum of 8 then ends the loop without counting its node.
    for (float sum = 0; sum < metres && count < nodes.size();) {
        sum += distanceBetweenNodes(nodes[count - 1], nodes[count]);
        if (sum <= metres) ++count;
    }
    nodes.resize(count);
    return near;
}

bool AugmentedRealityPathNode::hasNextNodeInPath(const PathResult& route, int index) {
    // The sign is checked first: -1 cast to size_t is its largest value, and adding 1 wraps round
    // to 0, which would pass for any route with nodes.
    return index >= 0 && static_cast<std::size_t>(index) + 1 < route.nodes.size();
}

float AugmentedRealityPathNode::distanceBetweenNodes(const PathNode& a, const PathNode& b) {
    // A custom vertex loses its edges when it is spliced again; the route's own copy then stands in.
    const Edge* oldest = a.next == b.current ? a.nextEdge() : nullptr;
    // The loop does not stop at a match, so with parallel edges the last one in outEdges decides.
    // The route's copy serves only if none matches.
    for (const Edge* edge : a.current->outEdges) {
        if (edge->getToVertex() == b.current) oldest = edge;
    }
    return oldest ? static_cast<float>(oldest->getDistance()) : 0;
}

Vec2 AugmentedRealityPathNode::resolveVertexToPoint(const Vertex& vertex) const {
    return FloorPlan(floorHeight()).toNode(vertex.position());
}

float AugmentedRealityPathNode::floorHeight() const {
    return getParent() ? getParent()->getContentSize().height : 0;
}

}  // namespace LUM
