/*
 * Shows one floor: its image on a dimmed backdrop, with the route, labels, markers and user above
 * it. The constructor reads the map record and init builds the layers, after which showFix moves
 * the user and applyPose adapts everything to the camera, both turning plan positions into node
 * positions through plan(). A change of floor is animated with a ghost, a second sprite of the
 * moving floor's image. What takes part is kept in transition_ until finishTransition, which may
 * also come early, cleans it up.
 */
#include "legacy/FloorView.h"

#include <utility>

#include <glm/common.hpp>

#include "base/Log.h"
#include "stage/draw/LayerColor.h"
#include "stage/services/Files.h"
#include "stage/time/Actions.h"

namespace LUM::legacy {
namespace {

namespace action = stage::action;
using stage::Node;
using stage::Size;
using stage::Vec2;

constexpr const char* kBackdropImage = "dunmo_map_bg.png";
constexpr const char* kRightBackdropImage = "dunmo_map_bg_2.png";
constexpr const char* kDestinationImage = "pin.png";
constexpr const char* kDebugDotImage = "Circle.png";
constexpr const char* kWalkerImage = "walker@2x.png";

constexpr stage::Color kGroundDimming{63, 63, 63, 165};
constexpr stage::Color kOtherDimming{63, 63, 63, 191};

constexpr float kDebugDotScale = 0.15F;
constexpr float kWalkerScale = 0.3F;
constexpr float kUserGlideSeconds = 0.3F;
constexpr float kArrivingScale = 2;
constexpr float kLeavingScale = 1.5F;
// Marks the actions that belong to a transition, so that finishTransition can stop them and leave
// others running.
constexpr int kTransitionTag = 10;

// The ground lies at 0.
constexpr int kGhostZ = 1;
constexpr int kOverlayZ = 2;
constexpr int kPoiZ = 3;
constexpr int kUserZ = 4;
constexpr int kDestinationZ = 5;

RefPtr<stage::Texture> loadFloorImage(const std::string& name) {
    const std::string file = name + ".png";
    // The name becomes part of a path, so one that leads out of the folder is refused. The null
    // texture then makes addGround take its size from elsewhere.
    if (!stage::staysInsideFolder(file)) {
        logError("The image of the floor \"%s\" would lie outside the writable folder", name.c_str());
        return nullptr;
    }
    // It is not left in the cache: it is large, and the host may write it, or write it again, at any time.
    const std::string path = stage::files().getWritablePath() + file;
    RefPtr<stage::Texture> texture = stage::textures().get(path);
    // Drops only the cache's hold; the returned pointer keeps the texture alive, and the next load
    // asks for the file afresh.
    stage::textures().remove(path);
    return texture;
}

// Sets the flag on every node of the tree, so that an opacity given to the top one can reach the
// deepest child.
void fadeAsAWhole(Node& node) {
    node.setCascadeOpacityEnabled(true);
    for (const RefPtr<Node>& child : node.getChildren()) fadeAsAWhole(*child);
}

}  // namespace

// A record 600 wide and 800 high gives a plan 800 wide and 600 high.
FloorView::FloorView(const Data::Map& map, int index)
    : Sprite(kBackdropImage),
      index_(index),
      mapId_(map.getId()),
      name_(map.getName()),
      // A record's height runs across the floor, and its width down.
      planSize_{static_cast<float>(map.getHeight()), static_cast<float>(map.getWidth())},
      rightBackdrop_(Sprite::create(kRightBackdropImage)),
      debugDot_(Sprite::create(kDebugDotImage)),
      destinationMarker_(Sprite::create(kDestinationImage)) {}

bool FloorView::init() {
    addGround();

    debugDot_->setScale(kDebugDotScale);
    debugDot_->setColor(stage::color::kRed);
    for (const RefPtr<Node>& overlay :
         std::initializer_list<RefPtr<Node>>{pathDebugNode_, route_, debugDot_, beaconLayer_, fixedLists_}) {
        addChild(overlay, kOverlayZ);
    }
    // Hidden until a fix holds; showFix reads this visibility to choose between a jump and a
    // glide.
    user_->setVisible(false);
    addChild(user_, kUserZ);
    destinationMarker_->setAnchorPoint(stage::anchor::kBottomCentre);
    addChild(destinationMarker_, kDestinationZ);
    return true;
}

void FloorView::addGround() {
    // The floor's size comes from its image, else from the plan in the record, else from the
    // window. A plan of 800 by 600 at a content scale of 2 gives 400 by 300.
    image_ = Sprite::create(loadFloorImage(name_));
    if (image_->getTexture()) {
        setContentSize(image_->getContentSize());
    } else if (planSize_.width > 0 && planSize_.height > 0) {
        setContentSize(planSize_ * (1 / stage::director().getContentScaleFactor()));
    } else {
        setContentSize(stage::director().getWindowSize());
    }
    const Size size = getContentSize();
    const float rightWidth = rightBackdrop_->getContentSize().width;

    rightBackdrop_->setAnchorPoint(stage::anchor::kBottomLeft);
    rightBackdrop_->setContentSize({rightWidth, size.height});
    rightBackdrop_->setPosition({size.width, 0});
    addChild(rightBackdrop_);
    // Spans the floor and the right backdrop together: a floor 400 wide with a backdrop 100 wide
    // gets a layer 500 wide.
    addChild(stage::LayerColor::create(index_ == 0 ? kGroundDimming : kOtherDimming,
                                       {size.width + rightWidth, size.height}));
    // Gives the sprite the floor's size even without a texture, so that coordinates converted
    // through it still fit the floor.
    image_->setContentSize(size);
    image_->setPosition(size.centre());
    addChild(image_);
}

void FloorView::setPois(const RefPtr<PoiMarkers>& pois) {
    // Takes the former markers off the floor, which would otherwise show both sets.
    if (pois_) pois_->removeFromParent();
    pois_ = pois;
    addChild(pois_, kPoiZ);
}

void FloorView::applyConfig(const MapConfig& config) {
    beaconLayer_->setVisible(config.showBeaconMarkers);
    debugDot_->setVisible(config.showDebugDot);
    pathDebugNode_->setVisible(config.showPathDebug);
}

void FloorView::addWalker() {
    if (walker_) walker_->removeFromParent();
    walker_ = Sprite::create(kWalkerImage);
    walker_->setScale(kWalkerScale);
    addChild(walker_, kUserZ);
}

void FloorView::showFix(const SPLocation& fix) {
    const Vec2 point = plan().toNode(fix.position());
    debugDot_->setPosition(point);

    // Ends a glide still under way, which would otherwise pull the user towards the previous fix.
    user_->stopAllActions();
    // A visible user glides to the new point, while a hidden one is put there at once instead of
    // sliding in from an outdated place. The test must precede setVisible below.
    if (user_->isVisible()) {
        user_->runAction(action::moveTo(kUserGlideSeconds, point));
    } else {
        user_->setPosition(point);
    }
    user_->setRegionRadius(0);
    user_->setVisible(holds(fix));
}

void FloorView::applyPose(const Pose& pose, const PathResult& route, float userDegrees) {
    fixedLists_->applyPose(pose);
    if (pois_) pois_->applyPose(pose);
    user_->applyView(pose.scale);
    user_->pointAlong(userDegrees);

    // The marker shows only on the floor where the route ends. Without an end vertex the test is
    // false, and the vertex is not read.
    const bool endsHere = route.endVertex && route.endVertex->mapId == mapId_;
    destinationMarker_->setVisible(endsHere);
    if (endsHere) destinationMarker_->setPosition(plan().toNode(route.endVertex->position()));
    pose.keepSizeAndUpright(*destinationMarker_);

    route_->applyView(route, mapId_, pose.scale, pose.rotation, /*tiltDegrees=*/0);
    // The route node adds a pin for the navigation engine's trip, which is not this view's.
    if (Node* pin = route_->getDestinationPin()) pin->setVisible(false);
}

// Transitions

RefPtr<Node> FloorView::addGhost(RefPtr<stage::Texture> texture, const Node& image) {
    RefPtr<Node> ghost = Sprite::create(std::move(texture));
    addChild(ghost, kGhostZ);
    const Vec2 size = ghost->getContentSize().toVec2();
    // A ghost without a texture may have no size, and the anchor below divides by it.
    if (size.x <= 0 || size.y <= 0) return ghost;

    // It grows or shrinks about the middle of the window. Floors of different sizes share their centre.
    const Vec2 pivot = glm::max(image.convertToNodeSpace(stage::director().getWindowSize().centre()), Vec2(0));
    // Finds the pivot's place within the ghost, as a fraction, when the ghost is centred on the
    // image. For an image of 400 by 300, a ghost of 200 by 100 and a pivot at (250, 150), the
    // anchor is (0.75, 0.5). Placed by it at the pivot, the ghost has its centre at (200, 150),
    // the image's own.
    const Vec2 anchor = (pivot + size / 2.0F - image.getContentSize().centre()) / size;
    logDebug("animation anchorPoint %f %f", anchor.x, anchor.y);
    ghost->setAnchorPoint(anchor);
    ghost->setPosition(pivot);
    return ghost;
}

void FloorView::playTransition(Direction direction, Node& previous, Node& image) {
    // Keeps the previous node alive, because finishing an earlier transition may remove that same
    // node from its parent.
    const RefPtr<Node> kept(&previous);
    finishTransition();
    auto* previousFloor = dynamic_cast<FloorView*>(&previous);
    // The previous floor may itself still be arriving; this gives its image full opacity and
    // removes its ghost before it starts to leave.
    if (previousFloor) previousFloor->finishTransition();

    // Going up, this floor's image flies in; otherwise the previous floor's image flies out. If
    // the previous node is not a FloorView, the ghost has no texture.
    const FloorView* flying = direction == Direction::Up ? this : previousFloor;
    const RefPtr<Node> ghost = addGhost(flying ? flying->image_->getTexture() : nullptr, image);
    transition_ = {kept, &image, ghost};
    rightBackdrop_->setOpacity(stage::kTransparent);
    image.setOpacity(stage::kTransparent);

    // Going up, the ghost shrinks from 2 to 1 while it fades in, and the real image stays
    // transparent until finishTransition shows it. Otherwise the ghost grows to 1.5 while it fades
    // out and the real image fades in beneath it.
    if (direction == Direction::Up) {
        ghost->setScale(kArrivingScale);
        ghost->setOpacity(stage::kTransparent);
        ghost->runAction(action::spawn(action::scaleTo(kTransitionSeconds, 1), action::fadeIn(kTransitionSeconds)));
    } else {
        ghost->runAction(
            action::spawn(action::scaleTo(kTransitionSeconds, kLeavingScale), action::fadeOut(kTransitionSeconds)));
        image.runAction(action::fadeIn(kTransitionSeconds), kTransitionTag);
    }
    fadeAsAWhole(previous);
    previous.runAction(action::fadeOut(kTransitionSeconds));
    // Ends the transition once the fades have had their time. The tag lets an early
    // finishTransition cancel this call, so it cannot cut short a later transition.
    runAction(action::sequence(action::delay(kTransitionSeconds), action::call([this] { finishTransition(); })),
              kTransitionTag);
}

void FloorView::finishTransition() {
    // Empties transition_ before anything is removed, so a repeated call finds no ghost and
    // returns.
    const Transition done = std::exchange(transition_, {});
    if (!done.ghost) return;
    stopActionByTag(kTransitionTag);
    // The fade has to stop before the opacity is set, or it would go on changing it.
    done.image->stopActionByTag(kTransitionTag);
    done.image->setOpacity(stage::kOpaque);
    rightBackdrop_->setOpacity(stage::kOpaque);
    done.ghost->removeFromParent();
    done.previous->removeFromParent();
}

}  // namespace LUM::legacy
