/*
 * Brings two nodes to the wanted coordinate, part by part. `coord_` is what callers want and
 * `applied_` is what the nodes were last told, so `apply` touches only the parts in which the two
 * differ. During a glide `applied_` already holds the goal, and `settle` uses that to jump there.
 */
#include "legacy/Viewport.h"

#include <cmath>

#include "base/Log.h"
#include "stage/time/Actions.h"

namespace LUM::legacy {
namespace {

namespace action = stage::action;
using stage::Node;

// Each part has its own tag, so that a new goal for one does not stop the others' animations.
constexpr int kOffsetTag = 0;
constexpr int kPositionTag = 1;
constexpr int kRotationTag = 2;
constexpr int kScaleTag = 3;

constexpr float kTurnSeconds = 0.5F;
/// A compass trembles by this much, and the map is not to tremble with it.
constexpr float kIgnoredTurnDegrees = 5;
constexpr float kZoomRange = 10;

/// One part of the coordinate, and the two ways to bring a node there.
template <typename Value>
struct Part {
    Value MapCoord::*value;
    int tag;
    void (Node::*set)(Value);
    stage::ActionPtr (*animate)(float, Value);
    float seconds;

    /// False when there was nothing to change.
    bool apply(Node& node, const MapCoord& wanted, MapCoord& applied, bool glides) const {
        // Compares with the last goal and not with the node, so calling again with the same goal
        // lets a running glide finish.
        if (wanted.*value == applied.*value) return false;
        applied.*value = wanted.*value;
        // Without this, an older glide would go on pulling the node to its former goal.
        node.stopActionByTag(tag);
        if (glides) {
            node.runAction(animate(seconds, wanted.*value), tag);
        } else {
            (node.*set)(wanted.*value);
        }
        return true;
    }
};

constexpr float kGlideSeconds = Viewport::kGlideSeconds;
constexpr Part<stage::Vec2> kOffset{&MapCoord::offset, kOffsetTag, &Node::setPosition, action::moveTo, kGlideSeconds};
constexpr Part<stage::Vec2> kPosition{&MapCoord::position, kPositionTag, &Node::setPosition, action::moveTo,
                                      kGlideSeconds};
constexpr Part<float> kRotation{&MapCoord::rotation, kRotationTag, &Node::setRotation, action::rotateTo, kTurnSeconds};
constexpr Part<float> kScale{&MapCoord::scale, kScaleTag, &Node::setScale, action::scaleTo, kGlideSeconds};

}  // namespace

Viewport::Viewport() {
    coord_.scale = 0;  // Not chosen yet.
    settle();
}

void Viewport::setFloor(const RefPtr<Node>& floor) {
    floor_ = floor;
    // `apply` sees no difference for a position that was applied before, so a new floor has to
    // take it over here.
    floor_->setPosition(applied_.position);
    root_->addChild(floor_);

    // A window 800 high and a floor 1600 high give a lowest scale of 0.5 and a highest of 5.
    const float filling = stage::director().getWindowSize().height / floor_->getContentSize().height;
    limits_.setLowest(filling);
    limits_.setHighest(kZoomRange * filling);
}

void Viewport::apply(Glide glide) {
    kOffset.apply(*root_, coord_, applied_, glide.offset);
    // A skipped turn leaves `applied_` as it was, so small turns add up. With 10 applied, 14 is
    // ignored and 16 turns the map. Without a glide the rotation is exact.
    if (!glide.rotation || std::abs(coord_.rotation - applied_.rotation) > kIgnoredTurnDegrees) {
        kRotation.apply(*root_, coord_, applied_, glide.rotation);
    }
    kScale.apply(*root_, coord_, applied_, glide.scale);
    if (kPosition.apply(*floor_, coord_, applied_, glide.position) && !glide.position) {
        logDebug("mapPosition %f %f", coord_.position.x, coord_.position.y);
    }
}

void Viewport::settle() {
    root_->stopAllActions();
    root_->setPosition(applied_.offset);
    root_->setRotation(applied_.rotation);
    root_->setScale(applied_.scale);
    if (!floor_) return;
    // Stops the position glide alone; other actions on the floor go on.
    floor_->stopActionByTag(kPositionTag);
    floor_->setPosition(applied_.position);
}

}  // namespace LUM::legacy
