/*
 * Fills three containers with one floor's share of the fixed lists and adapts them to each pose.
 * show rebuilds the children and starts the delay after which the facility icons appear; applyPose
 * then decides which containers are visible and corrects size and rotation.
 */
#include "legacy/FixedListLayer.h"

#include "stage/draw/Sprite.h"
#include "stage/time/Actions.h"

namespace LUM::legacy {
namespace {

namespace action = stage::action;
using stage::Node;

constexpr float kIconScale = 0.4F;
constexpr float kIconFadeSeconds = 0.5F;

void fill(Node& container, const std::vector<FixedLists::Entry>& entries, int floorIndex, const FloorPlan& plan) {
    container.removeAllChildren();
    for (const FixedLists::Entry& entry : entries) {
        if (!entry.isOnFloor(floorIndex)) continue;
        const RefPtr<Node> sprite = stage::Sprite::create(entry.image);
        sprite->setPosition(plan.toNode(Point(entry.x, entry.y)));
        container.addChild(sprite);
    }
}

}  // namespace

bool FixedListLayer::init() {
    for (const RefPtr<Node>& container : {placeLabels_, tenantLabels_, facilityIcons_}) addChild(container);
    return true;
}

void FixedListLayer::show(const FixedLists& lists, int floorIndex, const FloorPlan& plan, float delaySeconds) {
    fill(*placeLabels_, lists.placeLabels, floorIndex, plan);
    fill(*tenantLabels_, lists.tenantLabels, floorIndex, plan);
    fill(*facilityIcons_, lists.facilityIcons, floorIndex, plan);
    for (const RefPtr<Node>& icon : facilityIcons_->getChildren()) {
        icon->setScale(kIconScale);
        icon->setOpacity(stage::kTransparent);
    }
    // Cancels a reveal still waiting from an earlier show. Otherwise, after two calls with a delay
    // of 1 second made 0.4 seconds apart, the new icons would appear after 0.6 seconds.
    stopAllActions();
    runAction(action::sequence(action::delay(delaySeconds), action::call([this] { revealIcons(); })));
}

void FixedListLayer::revealIcons() {
    // Also runs on exit, so that icons whose delay was cut short are not left transparent.
    for (const RefPtr<Node>& icon : facilityIcons_->getChildren()) icon->setOpacity(stage::kOpaque);
}

void FixedListLayer::applyPose(const Pose& pose) {
    // Catches the moment the icons go from hidden to shown. It has to come before setVisible
    // below, which would make the test fail and skip the fade.
    if (pose.showsDetail() && !facilityIcons_->isVisible()) {
        for (const RefPtr<Node>& icon : facilityIcons_->getChildren()) {
            icon->stopAllActions();
            icon->setOpacity(stage::kTransparent);
            icon->runAction(action::fadeIn(kIconFadeSeconds));
        }
    }
    tenantLabels_->setVisible(pose.showsDetail());
    facilityIcons_->setVisible(pose.showsDetail());

    for (const RefPtr<Node>& label : placeLabels_->getChildren()) pose.keepSizeAndUpright(*label);
    for (const RefPtr<Node>& label : tenantLabels_->getChildren()) pose.keepSizeAndUpright(*label);
    // Icons are only turned upright, not held to a size, so they scale with the map.
    for (const RefPtr<Node>& icon : facilityIcons_->getChildren()) pose.keepUpright(*icon);
}

}  // namespace LUM::legacy
