/*
 * Builds a floor's gift boxes from the venue data, updates them as the view, the clock and the
 * user move, and reports taps to the host. Each box hangs from a root node that holds its map
 * position and its zoom fade; below it, the region node holds the touch area, the time window and
 * the correction for the view. `build` leaves the boxes hidden, and the next `followView` places
 * them in their right state without a fade. Captions and taps call the host, which may call
 * `build` in the middle of a loop, so both loops are written to survive a replaced list.
 */
#include "mapview/places/GiftBoxes.h"

#include <string>
#include <utility>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Text.h"
#include "data/DataManager.h"
#include "mapview/MapHost.h"
#include "mapview/controls/QELLabel.h"
#include "mapview/places/Fading.h"
#include "navigation/CoreEngine.h"
#include "stage/draw/FrameAnimation.h"
#include "stage/draw/NineSliceSprite.h"
#include "stage/time/Actions.h"

namespace LUM {
namespace {

using stage::Node;
using stage::Sprite;
using stage::SpriteFrame;
using stage::Vec2;

constexpr int kGiftBoxZ = 6;
constexpr stage::Size kTouchArea{50, 80};
constexpr stage::Rect kStillRegion{0, 0, 54, 54};
constexpr Vec2 kCaptionPosition{kTouchArea.width / 2, 17};
constexpr float kCaptionFontSize = 10;

RefPtr<Node> createNearGlow() {
    std::vector<SpriteFrame> frames;
    // Going back over 2 makes the glow swell and shrink evenly, with no jump from 3 to 1.
    for (const int number : {1, 2, 3, 2}) {
        frames.push_back(SpriteFrame::of(formatString("near_bg_ani_%d@2x.png", number), kStillRegion));
    }
    const RefPtr<Sprite> glow = Sprite::create();
    glow->setSpriteFrame(frames.front());
    // The loop runs from the start but stays unseen until `setNearAnimationVisible` raises the
    // opacity.
    glow->setOpacity(stage::kTransparent);
    glow->setAnchorPoint(stage::anchor::kBottomCentre);
    glow->runAction(stage::action::repeatForever(stage::action::animate(std::move(frames), GiftBox::kSecondsPerFrame)));
    return glow;
}

GiftBox::Nodes createNodes() {
    GiftBox::Nodes nodes;
    nodes.textBackground = stage::NineSliceSprite::create("remaining_rect@2x.png");
    nodes.textBackground->setPosition(kCaptionPosition);
    // It has no size until the first caption is written and measured.
    nodes.textBackground->setContentSize({});

    nodes.nearGlow = createNearGlow();

    nodes.icon = Sprite::create();
    nodes.icon->setSpriteFrame(SpriteFrame::of("play_gift_ani_1@2x.png", kStillRegion));
    // The picture's centre lies half its height below the top of the touch area: 80 - 54 / 2 = 53.
    nodes.icon->setPosition({kTouchArea.width / 2, kTouchArea.height - kStillRegion.height / 2});

    nodes.label = QELLabel::createWithTTF({}, QELLabel::kMediumFont, kCaptionFontSize, {},
                                          stage::HorizontalAlignment::Centre, stage::VerticalAlignment::Centre);
    nodes.label->setPosition(kCaptionPosition);
    nodes.label->setTextColor(stage::color::kWhite);

    nodes.region = Node::create();
    nodes.region->setContentSize(kTouchArea);
    nodes.region->setAnchorPoint(stage::anchor::kCentre);
    // The fade acts on the root, two levels above the icon, so the root and the region must both
    // pass their opacity down.
    nodes.region->setCascadeOpacityEnabled(true);
    nodes.region->addChild(nodes.textBackground);
    nodes.region->addChild(nodes.nearGlow);
    nodes.region->addChild(nodes.icon);
    nodes.region->addChild(nodes.label);
    return nodes;
}

RefPtr<GiftBox> addBox(Node& layer, const FloorPlan& plan, const Data::GiftboxMarker& marker) {
    const Vec2 position(marker.getX(), marker.getY());
    RefPtr<GiftBox> box = GiftBox::create(marker.getId(), createNodes(), position, marker.getMapId(), marker);
    box->setPlayable(venueData().getGiftBoxPlayableById(marker.getId()));

    // The root is separate from the region because `fade` sets the root's visible flag while
    // `update` sets the region's. On one node, the zoom range and the time window would overwrite
    // each other.
    const RefPtr<Node> root = Node::create();
    root->setPosition(plan.toNode(position));
    root->setCascadeOpacityEnabled(true);
    startFaded(*root, false);
    root->addChild(box->regionNode());
    layer.addChild(root, kGiftBoxZ);
    return box;
}

Node& rootOf(const GiftBox& box) {
    // This relies on `addBox` having put the region under its root before the box is handed out.
    return *box.regionNode()->getParent();
}

bool isNearUser(GiftBox& box) {
    const SPLocation user = coreEngine().getCurrentLocation();
    return box.isNear({user.x, user.y}, user.floor);
}

void update(GiftBox& box, const ViewPose& pose) {
    Node& region = *box.regionNode();
    region.setVisible(box.marker().isWithinVisibleTime(Clock::now()));
    pose.undoOn(region);
    box.setInsideMapScaleRange(pose.isInZoomRangeOf(box.marker()));
    fade(rootOf(box), box.isInsideMapScaleRange());
    // A box that is not shown needs no new text or animation, so the host is not asked for its
    // heading.
    if (!region.isShown()) return;

    // Called for what it stores in the box: `getUpdateStatus` on the next line chooses the
    // animation by it.
    isNearUser(box);
    box.updateCaption(box.getUpdateStatus());
}

}  // namespace

void GiftBoxes::build(Node& layer, int mapId, const FloorPlan& plan) {
    clear();
    const bool isMember = !coreEngine().memberId.empty();
    for (const Data::GiftboxMarker& marker : venueData().giftboxMarkers()) {
        // Boxes with the `isZavClub` mark are left out while the engine has no member id. The id
        // is read here, so a change shows after the next `build`.
        if (marker.getMapId() != mapId || (marker.isZavClub() && !isMember)) continue;
        boxes_.push_back(addBox(layer, plan, marker));
    }
    // Besides asking for a start without fading, this tells a `followView` loop that is under way
    // that its list was replaced.
    areNew_ = true;
}

void GiftBoxes::clear() {
    // Newest first: the layer's children then shrink from their end, and a document of many boxes costs no more to
    // clear than to build.
    const std::vector<RefPtr<GiftBox>> boxes = std::exchange(boxes_, {});
    // `boxes_` is already empty at this point, and the local list keeps the boxes alive until
    // their roots are off the layer.
    for (auto box = boxes.rbegin(); box != boxes.rend(); ++box) rootOf(**box).removeFromParent();
}

void GiftBoxes::markPlayed(int giftBoxId) {
    for (const RefPtr<GiftBox>& box : boxes_) {
        // The look changes with the next `getUpdateStatus`, which then answers Played.
        if (box->giftBoxId() == giftBoxId) box->setPlayable(false);
    }
}

// If a caption makes the host call `build`, `areNew_` becomes true and the loop ends, leaving the
// new boxes to the next call. The size is checked again at each step for a list that was cleared,
// and the `RefPtr` copy keeps the current box alive until its update returns.
void GiftBoxes::followView(const ViewPose& pose) {
    // New boxes do not fade in, or every reload would make them blink.
    if (std::exchange(areNew_, false)) {
        // The `fade` in `update` then finds each root already where it should be and starts
        // nothing.
        for (const RefPtr<GiftBox>& box : boxes_) startFaded(rootOf(*box), pose.isInZoomRangeOf(box->marker()));
    }
    // By index, because a caption calls the host.
    for (std::size_t i = 0; i < boxes_.size() && !areNew_; ++i) update(*RefPtr(boxes_[i]), pose);
}

void GiftBoxes::reportTap(const stage::Touch& touch) const {
    // The boxes are collected before the host hears of any, because its answer to a press may
    // replace `boxes_`. The references here keep the tapped ones alive.
    std::vector<RefPtr<GiftBox>> tapped;
    for (const RefPtr<GiftBox>& box : boxes_) {
        if (box->marker().isWithinVisibleTime(Clock::now()) && box->isIntersectedRegion(touch)) tapped.push_back(box);
    }
    for (const RefPtr<GiftBox>& box : tapped) {
        logDebug("Gift box clicked id : %i", box->giftBoxId());
        // This stands before the call, since `getUpdateStatus` uses the nearness it stores and the
        // order of arguments is not fixed.
        const bool isNear = isNearUser(*box);
        mapHost().didGiftboxPress(std::to_string(box->giftBoxId()), isNear, static_cast<int>(box->getUpdateStatus()));
    }
}

}  // namespace LUM
