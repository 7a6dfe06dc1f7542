/*
 * Draws each point of a floor as an icon with a marker on it, and decides which markers are seen.
 * `add` builds the pair and starts the downloads, `tap` moves the selection through `setShown`,
 * and `promote` and `endPromotions` change pictures and close buttons. What counts as promoted
 * follows from `region_` by way of `pinOf`, so `region_` has to change before the points are gone
 * through.
 */
#include "legacy/PoiMarkers.h"

#include <array>
#include <utility>

#include "legacy/SPProximity.h"
#include "stage/controls/Menu.h"
#include "stage/controls/SpriteMenuItem.h"
#include "stage/draw/Sprite.h"
#include "stage/time/Actions.h"

namespace LUM::legacy {
namespace {

namespace action = stage::action;
using stage::Node;
using stage::Sprite;
using stage::Vec2;

constexpr std::array kCategoryImages{"map_icon_shop@2x.png", "map_icon_art@2x.png", "map_icon_office@2x.png",
                                     "map_icon_transport@2x.png"};
constexpr const char* kCloseImage = "push_close_btn@2x.png";

constexpr float kLabelDropPixels = 18;
constexpr float kCloseInsetPixels = 12;
constexpr float kFadeSeconds = 0.3F;
constexpr int kShrinkTag = 1;
constexpr int kMarkerZ = 1;  ///< Above the icons of its neighbours too.

// At a content scale factor of 2, 18 pixels become 9 points.
float pointsOf(float pixels) {
    return pixels / stage::director().getContentScaleFactor();
}

RefPtr<Sprite> makeIcon(const PoiEntry& entry) {
    const auto category = static_cast<std::size_t>(entry.category);
    // A category without an image gets the first one. A negative number becomes a huge one in the
    // cast, so -1 ends up at index 0 just as 4 does.
    RefPtr<Sprite> icon = Sprite::create(kCategoryImages[category < kCategoryImages.size() ? category : 0]);
    if (!entry.labelImage.empty()) {
        const RefPtr<Sprite> label = Sprite::create(entry.labelImage);
        label->setPosition({icon->getContentSize().width / 2, -pointsOf(kLabelDropPixels)});
        icon->addChild(label);
    }
    return icon;
}

/// Only for the points that `add` has made.
Sprite& markerOf(const PointOfInterest& point) {
    // The cast is unchecked. It holds because `add` passes a sprite as the region node.
    return static_cast<Sprite&>(*point.regionNode());
}

void removeCloseButton(Node& marker) {
    if (Node* button = marker.getChildByTag(PoiMarkers::kCloseButtonTag)) button->removeFromParent();
}

}  // namespace

PoiMarkers::PoiMarkers(std::int64_t region, std::function<void()> onClose)
    : region_(region), onClose_(std::move(onClose)) {}

void PoiMarkers::add(const PoiEntry& entry, int mapId, const FloorPlan& plan) {
    const RefPtr<Node> icon = makeIcon(entry);
    icon->setPosition(plan.toNode(entry.position));
    addChild(icon);

    // The marker has no picture until `loadPicture` gets an answer. It passes its opacity on, so
    // that the close button fades with it.
    const RefPtr<Node> marker = Sprite::create();
    marker->setPosition(icon->getPosition());
    marker->setAnchorPoint(stage::anchor::kBottomCentre);
    marker->setCascadeOpacityEnabled(true);
    marker->setTag(entry.id);
    addChild(marker, kMarkerZ);

    std::vector<Vec2> outline;
    outline.reserve(entry.outline.size());
    for (const Point& corner : entry.outline) outline.push_back(plan.toNode(corner));
    // The outline is given in node coordinates, but the position stays in floor-plan units.
    const RefPtr<PointOfInterest> point =
        PointOfInterest::create(entry.id, marker, icon, nullptr, std::move(outline),
                                {entry.position.x, entry.position.y}, mapId, entry.nodeIds, {});
    point->setMarker(marker);
    point->setNormalImageKey(entry.normalUrl);
    points_.push_back(point);

    // A floor added while the user is in an interactive pin's region shows that marker at once.
    // Flag and opacity are set directly, as `setShown` would fade.
    const PromotionPin* pin = pinOf(*point);
    point->setVisible(pin && pin->isInteractive);
    marker->setOpacity(point->isVisible() ? stage::kOpaque : stage::kTransparent);

    loadPicture(*point);
    images_.load(entry.selectedUrl, [](const RefPtr<stage::Texture>&) {});
}

void PoiMarkers::loadPicture(PointOfInterest& point) {
    // The pin is looked up when the picture arrives, not when it is asked for, so a region change
    // during the download counts. The captured reference holds because `points_` keeps the point
    // alive.
    images_.load(point.getNormalImageKey(), [this, &point](const RefPtr<stage::Texture>& texture) {
        if (!texture) return;
        Sprite& marker = markerOf(point);
        if (const PromotionPin* pin = pinOf(point)) {
            marker.setImage(pin->image);
            if (pin->isInteractive) addCloseButton(marker);
        } else {
            marker.setTexture(texture);
        }
    });
}

void PoiMarkers::applyPose(const Pose& pose) {
    for (const RefPtr<PointOfInterest>& point : points_) {
        // A marker that has shrunk away gets its size back, unseen: it is also where the point is tapped.
        Node& marker = *point->regionNode();
        // While the shrinking runs, only the rotation is set, since setting the scale in each
        // frame would undo the animation.
        if (marker.hasAction(kShrinkTag)) {
            pose.keepUpright(marker);
        } else {
            pose.keepSizeAndUpright(marker);
        }
        if (Node* button = marker.getChildByTag(kCloseButtonTag)) button->setVisible(point->isVisible());

        pose.keepSizeAndUpright(*point->imageNode());
        for (const RefPtr<Node>& label : point->imageNode()->getChildren()) label->setVisible(pose.showsDetail());
    }
}

// Selection

void PoiMarkers::setShown(PointOfInterest& point, bool shown) {
    if (point.isVisible() == shown) return;
    point.setVisible(shown);
    Node* marker = point.regionNode();
    if (!marker) return;
    // Ends a fade or shrink still under way, so that a marker shown again does not go on
    // shrinking. With the shrink action gone, the next `applyPose` restores the size.
    marker->stopAllActions();
    marker->runAction(shown ? action::fadeIn(kFadeSeconds) : action::fadeOut(kFadeSeconds));
    if (!shown) marker->runAction(action::scaleTo(kFadeSeconds, 0), kShrinkTag);
}

PoiMarkers::Tap PoiMarkers::hitTest(const stage::Touch& touch, bool allTappable) const {
    // The first point that fits wins, in the order of adding. A pin of the current region that is
    // only a sign takes no taps, whatever `allTappable` says.
    for (const RefPtr<PointOfInterest>& point : points_) {
        const PromotionPin* pin = pinOf(*point);
        const bool takesTaps = pin ? pin->isInteractive : allTappable;
        if (!takesTaps) continue;
        if (point->isVisible() && point->isIntersectedPin(touch)) return {point, true};
        if (point->isIntersectedRegion(touch)) return {point};
    }
    return {};
}

PoiMarkers::Tap PoiMarkers::tap(const stage::Touch& touch, bool allTappable) {
    Tap hit = hitTest(touch, allTappable);
    // A tap on a marker already shown leaves the selection as it is.
    if (hit.isOnPin) return hit;
    for (const RefPtr<PointOfInterest>& point : points_) {
        // After a hit only that point stays shown, and even promoted ones fade out. After a miss
        // the promoted ones come back and the others go.
        setShown(*point, hit.point ? point.get() == hit.point.get() : pinOf(*point) != nullptr);
    }
    return hit;
}

// Promotions

const PromotionPin* PoiMarkers::pinOf(const PointOfInterest& point) const {
    // Point 121 has a pin in region 520. With `region_` at 521 the result is null.
    const PromotionPin* pin = promotionPinOf(point.poiId());
    return pin && pin->region == region_ ? pin : nullptr;
}

void PoiMarkers::promote(std::int64_t region) {
    // Kept even if this floor has no point for the region, as points added later are checked
    // against it.
    region_ = region;
    for (const RefPtr<PointOfInterest>& point : points_) {
        const PromotionPin* pin = pinOf(*point);
        if (!pin) continue;
        markerOf(*point).setImage(pin->image);
        addCloseButton(markerOf(*point));
        setShown(*point, true);
        return;
    }
}

void PoiMarkers::endPromotions() {
    // Must come before `loadPicture`: its callback asks `pinOf`, and only without a region does it
    // put the point's own picture back. For the same reason the loop asks `promotionPinOf`, which
    // ignores the region.
    region_ = SPProximity::kNoIdentity;
    for (const RefPtr<PointOfInterest>& point : points_) {
        const PromotionPin* pin = promotionPinOf(point->poiId());
        if (pin && pin->isInteractive) loadPicture(*point);
        removeCloseButton(markerOf(*point));
    }
}

void PoiMarkers::addCloseButton(Node& marker) {
    // Keeps a marker at one button when several calls reach it.
    if (marker.getChildByTag(kCloseButtonTag)) return;
    // The handler holds its own copy of the callback and so does not depend on this object.
    const auto onPress = [onClose = onClose_](Node*) { onClose(); };
    const RefPtr<Node> menu = stage::Menu::create({stage::SpriteMenuItem::createWithImages({kCloseImage}, onPress)});
    // Taken from the marker's present picture, so callers set the image first.
    const stage::Size size = marker.getContentSize();
    menu->setContentSize(size);
    menu->setPosition({size.width - pointsOf(kCloseInsetPixels), size.height / 2});
    menu->setTag(kCloseButtonTag);
    marker.addChild(menu);
}

}  // namespace LUM::legacy
