/*
 * Draws a floor's debugging picture and keeps it in step with the navigation engine. The children
 * are built on the first `setVisible(true)`, so a floor that is never debugged costs no nodes.
 * `refresh` reads the engine's debug switch, shows or hides the display, then moves the red dot,
 * recolours the beacons and writes the distance between the dots. Places from the venue and the
 * engine are in plan units and go through `plan_` to become node points, while the white dot is
 * kept in node points and shared by every floor through the settings.
 */
#include "mapview/debug/DebugDisplay.h"

#include <utility>

#include "base/Text.h"
#include "navigation/CoreEngine.h"
#include "route/VertexMap.h"
#include "stage/draw/DrawNode.h"
#include "stage/services/Settings.h"

namespace LUM {
namespace {

using namespace stage::color;
using stage::Vec2;

constexpr int kLocalZ = 100;
constexpr const char* kFont = "Arial";
constexpr const char* kWhiteDotXKey = "whiteDotX";
constexpr const char* kWhiteDotYKey = "whiteDotY";

constexpr float kDistanceFontSize = 18;
constexpr Vec2 kDistanceFromBottomRight{-80, 20};
constexpr float kIdFontSize = 12;
constexpr float kVertexRadius = 12;
constexpr stage::Color kVertexColor = kGreen.withAlpha(0.7F);
constexpr float kEdgeWidth = 3;
constexpr float kBeaconScale = 10;

RefPtr<stage::Sprite> makeDot(stage::Color color) {
    RefPtr<stage::Sprite> dot = stage::Sprite::create("Circle.png");
    dot->setColor(color);
    return dot;
}

void addIdLabel(stage::Node& parent, int id, Vec2 position, stage::Color color) {
    const auto label = stage::Label::create(std::to_string(id), {kFont, kIdFontSize});
    label->setTextColor(color);
    label->setPosition(position);
    parent.addChild(label);
}

RefPtr<stage::DrawNode> drawGraph(const VertexMap& graph, int floorId, const FloorPlan& plan) {
    RefPtr<stage::DrawNode> drawing = stage::DrawNode::create();
    drawing->setLineWidth(kEdgeWidth);
    for (const auto& [id, vertex] : graph.getVertices()) {
        // Vertices of other floors share the same graph and are skipped.
        if (vertex->mapId != floorId) continue;
        const Vec2 from = plan.toNode(vertex->position());
        drawing->drawDot(from, kVertexRadius, kVertexColor);
        addIdLabel(*drawing, id, from, kWhite);
        for (const Edge* edge : vertex->outEdges) {
            // Disabled edges and edges that leave the floor are not drawn, so a missing line can
            // mean either.
            if (!edge->isEnable() || !staysOnFloor(*edge)) continue;
            const Vec2 to = plan.toNode(edge->getToVertex()->position());
            // The id sits at the middle of the line: from (100, 40) to (300, 80) it is written at
            // (200, 60).
            addIdLabel(*drawing, edge->getId(), (from + to) / 2.0F, kBlack);
            drawing->drawLine(from, to, kGreen);
        }
    }
    return drawing;
}

}  // namespace

RefPtr<DebugDisplay> DebugDisplay::create(int floorId, const FloorPlan& plan, RefPtr<stage::Label> distanceLabel) {
    RefPtr<DebugDisplay> display = stage::create<DebugDisplay>(floorId, plan, std::move(distanceLabel));
    display->setLocalZOrder(kLocalZ);
    // This goes through the override below, which builds nothing when asked to hide.
    display->setVisible(false);
    return display;
}

RefPtr<stage::Label> DebugDisplay::createDistanceLabel() {
    RefPtr<stage::Label> label = stage::Label::create("", {kFont, kDistanceFontSize});
    label->setTextColor(kMagenta);
    // Measured from the bottom right corner: a window 375 wide puts the label at (295, 20).
    label->setPosition(Vec2(stage::director().getWindowSize().width, 0) + kDistanceFromBottomRight);
    return label;
}

DebugDisplay::DebugDisplay(int floorId, const FloorPlan& plan, RefPtr<stage::Label> distanceLabel)
    : floorId_(floorId), plan_(plan), distanceLabel_(std::move(distanceLabel)) {}

void DebugDisplay::setVisible(bool visible) {
    // `redDot_` doubles as the mark that `build` has run, so the children are made once and later
    // calls just switch visibility.
    if (visible && !redDot_) build();
    Node::setVisible(visible);
}

void DebugDisplay::build() {
    redDot_ = makeDot(kRed);
    addChild(redDot_);
    whiteDot_ = makeDot(kMagenta);
    // The stored place is read here because `moveWhiteDot` may have been called before there was a
    // dot to move.
    whiteDot_->setPosition(getWhiteDotPosition());
    addChild(whiteDot_);
    if (const auto& graph = venueData().vertexMap()) addChild(drawGraph(*graph, floorId_, plan_));
    addBeacons();
}

void DebugDisplay::addBeacons() {
    for (const Data::Device& device : venueData().devices()) {
        if (device.getMapId() != floorId_) continue;
        const RefPtr<BeaconNode> beacon = BeaconNode::create();
        beacon->setScale(kBeaconScale);
        beacon->setPosition(plan_.toNode(Vec2(device.getX(), device.getY())));
        // Both readings start at 0, which shows as "n/a" until the engine reports this beacon.
        beacon->config(device.getName(), device.getMajor(), 0, 0);
        // When two devices share a major number, both stay on the map, but the later one replaces
        // the earlier in this table and gets the readings.
        beaconNodes_[device.getMajor()] = beacon;
        addChild(beacon);
    }
}

void DebugDisplay::refresh() {
    const bool isOn = coreEngine().getConfig().debugEnable;
    // This has to come first: it creates the dots that the lines below use without a null check.
    setVisible(isOn);
    std::string distanceText;
    if (isOn) {
        redDot_->setPosition(plan_.toNode(coreEngine().getCurrentLocation().position()));
        refreshBeacons();
        // Both dots are taken back to plan units before measuring, since the map scale counts plan
        // units per metre. With a scale of 50, dots 250 units apart read "5.00m".
        const float units = glm::distance(plan_.toPlan(redDot_->getPosition()), plan_.toPlan(whiteDot_->getPosition()));
        distanceText = formatString("%.02fm", units / venueData().mapScale());
    }
    if (!distanceLabel_) return;
    // With debugging off, the label is hidden and its text is emptied too.
    distanceLabel_->setVisible(isOn);
    distanceLabel_->setString(distanceText);
}

void DebugDisplay::refreshBeacons() {
    using Status = BeaconNode::BeaconStatus;
    // Every beacon is reset first, so one that has dropped out of the engine's list turns grey
    // instead of keeping its last colour. Its text is not reset and still shows the last reading.
    for (const auto& [major, beacon] : beaconNodes_) beacon->setBeaconStatus(Status::OutOfRange);
    for (const SPBeacon& reading : coreEngine().getBeacons()) {
        BeaconNode* beacon = findBeaconNode(reading.deviceId);
        // The engine can report beacons that have no node here, such as those of another floor.
        if (!beacon) continue;
        beacon->setBeaconStatus(reading.usingForTrilateration ? Status::Positioning : Status::InRange);
        // The empty name keeps the one that `addBeacons` set from the venue data.
        beacon->config({}, reading.deviceId, reading.rssi, static_cast<float>(reading.distance));
    }
}

BeaconNode* DebugDisplay::findBeaconNode(int major) const {
    const auto found = beaconNodes_.find(major);
    return found == beaconNodes_.end() ? nullptr : found->second.get();
}

void DebugDisplay::moveWhiteDot(Vec2 point) {
    // A NaN or infinite point would otherwise be stored and come back as the dot's place on every
    // floor.
    if (!stage::isFinite(point)) return;
    // Before the first showing there is no dot, but the place is still stored for `build` to pick
    // up.
    if (whiteDot_) whiteDot_->setPosition(point);
    stage::settings().setFloat(kWhiteDotXKey, point.x);
    stage::settings().setFloat(kWhiteDotYKey, point.y);
    stage::settings().flush();
}

Vec2 DebugDisplay::getWhiteDotPosition() {
    return {stage::settings().getFloat(kWhiteDotXKey), stage::settings().getFloat(kWhiteDotYKey)};
}

}  // namespace LUM
