/*
 * Builds the node tree of a single place and later adjusts it to selection and view.
 * addPointOfInterest creates the parts, hangs them under a root in the layer and returns the
 * object that ties them to the record; the caller has to keep that object, since the layer is
 * given only the nodes. Root, marker and banner start faded out. showSelection sets the selected
 * flag and fades marker or banner, and fitToView, which reads that flag, fades the root.
 */
#include "mapview/places/PoiNodes.h"

#include <string>
#include <utility>
#include <vector>

#include "base/Text.h"
#include "data/DataManager.h"
#include "mapview/controls/QELLabel.h"
#include "mapview/places/DroppedPin.h"
#include "mapview/places/Fading.h"
#include "mapview/places/PromotionBanner.h"
#include "mapview/tiles/URLSprite.h"
#include "navigation/Texts.h"
#include "stage/time/Actions.h"

namespace LUM {
namespace {

using stage::Node;
using stage::Vec2;

constexpr int kBannerPromotionType = 2;
constexpr float kRegionReachUnits = 30;

constexpr int kSelectionMarkerZ = 100;
// Above the promotion banner's 100 and its contents' 101.
constexpr float kSelectionMarkerGlobalZ = 200;
constexpr float kSelectionMarkerScale = 0.3F;
constexpr int kShrinkTag = 1;

constexpr int kFullSizePoiType = 4;
constexpr float kCategoryImageScale = 0.7F;
constexpr Vec2 kCategoryImageLift{0, 2};

constexpr int kNameZ = 100;
constexpr float kNameFontSize = 10;
constexpr float kNameWidth = 80;
constexpr float kNameGap = 5;

RefPtr<URLSprite> createImage(const std::string& url, std::string textureKey) {
    RefPtr<URLSprite> image = URLSprite::createWithURL(url, std::move(textureKey), {});
    image->setCascadeOpacityEnabled(true);
    return image;
}

RefPtr<Node> createSelectionMarker(const Data::POI& record) {
    RefPtr<Node> marker = createImage(record.getMarkerImage(), formatString("poi/marker_%d.png", record.getId()));
    marker->setGlobalZOrder(kSelectionMarkerGlobalZ);
    marker->setAnchorPoint(stage::anchor::kBottomCentre);
    startFaded(*marker, false);
    return marker;
}

// The sub-category's link wins, then the category's map image, then its plain image. Each has its
// own form of key: type 4 with sub-category 12 gives poi_sub_cat/4_12.png. An unknown category
// gives an empty sprite and not null, because createIcon uses the result unchecked.
RefPtr<Node> createCategoryImage(const Data::POI& record) {
    if (!record.getPoiSubCatLink().empty()) {
        return createImage(record.getPoiSubCatLink(),
                           formatString("poi_sub_cat/%d_%d.png", record.getType(), record.getPoiSubCatId()));
    }
    const auto& categories = venueData().poiCategories();
    const auto found = categories.find(record.getPoiCategoryId());
    if (found == categories.end()) return URLSprite::create();

    const auto& [id, category] = *found;
    if (category.getMapImage().empty()) return createImage(category.getImage(), formatString("poi_cat/%d.png", id));
    return createImage(category.getMapImage(), formatString("poi_cat/map_image_%d.png", id));
}

RefPtr<Node> createName(const Data::POI& record) {
    const RefPtr<stage::Label> name =
        QELLabel::createWithTTF(venueText(record.getName()), QELLabel::kMediumFont, kNameFontSize, {kNameWidth, 0},
                                stage::HorizontalAlignment::Centre, stage::VerticalAlignment::Centre);
    name->setAnchorPoint(stage::anchor::kTopCentre);
    name->setTextColor(stage::color::kBlack);
    return name;
}

RefPtr<Node> createIcon(const Data::POI& record, const RefPtr<Node>& categoryImage, const RefPtr<Node>& pushPin) {
    const RefPtr<Node> blank = stage::Sprite::create("icon_poi_blank@2x.png");
    const RefPtr<Node> name = createName(record);
    // Measured in the blank icon's own space, which becomes that of the whole icon. For a blank of
    // 40 by 40 the category image goes to (20, 22) and the top of the name to (20, -5), just below
    // the icon's edge.
    const Vec2 centre = blank->getContentSize().centre();
    blank->setPosition(centre);
    name->setPosition({centre.x, -kNameGap});
    categoryImage->setPosition(centre + kCategoryImageLift);
    categoryImage->setScale(record.getType() == kFullSizePoiType ? 1 : kCategoryImageScale);

    RefPtr<Node> icon = Node::create();
    icon->setAnchorPoint(stage::anchor::kCentre);
    icon->setContentSize(blank->getContentSize());
    icon->setCascadeOpacityEnabled(true);
    icon->addChild(blank);
    icon->addChild(categoryImage);
    icon->addChild(pushPin);
    icon->addChild(name, kNameZ);
    return icon;
}

// The corners run in order round a square with sides of 60 plan units: (100, 200) gives (70, 170),
// (130, 170), (130, 230) and (70, 230), each then converted to the layer's space.
std::vector<Vec2> squareAround(Vec2 position, const FloorPlan& plan) {
    const auto corner = [&](float x, float y) { return plan.toNode(position + Vec2(x, y) * kRegionReachUnits); };
    return {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
}

std::vector<int> firstOf(const std::vector<int>& ids) {
    return ids.empty() ? ids : std::vector{ids.front()};
}

void showSelectionMarker(Node& marker, bool show) {
    if (!fade(marker, show)) return;
    // A shrink still running from the last hide would pull the scale set below towards 0.
    marker.stopActionByTag(kShrinkTag);
    if (show) {
        marker.setScale(kSelectionMarkerScale);
    } else {
        marker.runAction(stage::action::scaleTo(kFadeSeconds, 0), kShrinkTag);
    }
}

}  // namespace

RefPtr<PointOfInterest> addPointOfInterest(Node& layer, const FloorPlan& plan, const Data::POI& record,
                                           const Data::Promotion* promotion) {
    const Vec2 position(record.getX(), record.getY());
    // A promotion of another type gives no banner; proximityPinNode() is then null and showPOIPush
    // returns false.
    const bool hasBanner = promotion && promotion->getPromotionType() == kBannerPromotionType;
    const RefPtr<Node> banner = hasBanner ? createPromotionBanner(*promotion) : nullptr;
    const RefPtr<Node> selectionMarker = createSelectionMarker(record);
    const RefPtr<Node> categoryImage = createCategoryImage(record);
    const RefPtr<Node> pushPin = createPinSprite();
    const RefPtr<Node> icon = createIcon(record, categoryImage, pushPin);

    const RefPtr<Node> root = Node::create();
    root->setPosition(plan.toNode(position));
    root->setCascadeOpacityEnabled(true);
    startFaded(*root, false);
    root->addChild(icon);
    if (banner) root->addChild(banner);
    root->addChild(selectionMarker, kSelectionMarkerZ);
    layer.addChild(root, record.getZIndex());

    // The icon serves as the region, so the parent of regionNode() is the root that fitToView
    // fades.
    RefPtr<PointOfInterest> point =
        PointOfInterest::create(record.getId(), icon, selectionMarker, banner, squareAround(position, plan), position,
                                record.getMapId(), firstOf(record.getNodeIds()), record);
    point->setNormalImageKey(record.getMarkerImage());
    point->setMarker(categoryImage);
    point->setPushPinNode(pushPin);
    return point;
}

// At most one of the two is left faded in: with showProximity set, selecting fades the marker out
// and the banner in. Deselecting fades both out but leaves showProximity as it was.
void showSelection(PointOfInterest& point, bool show) {
    point.setVisible(show);
    showSelectionMarker(*point.imageNode(), show && !point.showProximity());
    if (Node* banner = point.proximityPinNode()) fade(*banner, show && point.showProximity());
}

void fitToView(PointOfInterest& point, const ViewPose& pose) {
    pose.undoOn(*point.regionNode());
    // Only the turn is undone here, as the marker's scale belongs to showSelectionMarker.
    point.imageNode()->setRotation(-pose.rotationDegrees);
    if (Node* banner = point.proximityPinNode()) {
        pose.undoOn(*banner);
        banner->setRotationX(-pose.tiltDegrees);
    }
    // Selection overrides the zoom range. The stored result also decides whether POILayer lets the
    // icon be tapped.
    point.setInsideMapScaleRange(point.isVisible() || pose.isInZoomRangeOf(point.getData()));
    if (Node* root = point.regionNode()->getParent()) fade(*root, point.isInsideMapScaleRange());
}

}  // namespace LUM
