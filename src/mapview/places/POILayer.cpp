/*
 * Builds the nodes for one floor's places from stored records, keeps them fitted to the view and
 * turns touches into selections that it reports to the engine. A touch opens a press and starts a
 * timer; a drag or the second tick ends the press, and only one that is still open when the finger
 * lifts counts as a tap. A tap goes to the gift boxes first, then to banners, then to icons.
 * Engine calls can rebuild or drop the layer, so the touch handlers hold a reference to it and
 * compare epoch_ before they go on.
 */
#include "mapview/places/POILayer.h"

#include <algorithm>
#include <iterator>

#include "base/Containers.h"
#include "base/Log.h"
#include "mapview/places/PoiNodes.h"
#include "mapview/places/RoundedRect.h"
#include "navigation/CoreEngine.h"

namespace LUM {
namespace {

using stage::Touch;
using stage::Vec2;
using Points = std::vector<RefPtr<PointOfInterest>>;

constexpr std::string_view kPressTimer = "press";
constexpr int kUnselectablePoiType = 3;

bool isNavigating() {
    return coreEngine().getMapMode() == EngineMapMode::Navigation;
}

// Long presses and taps on icons ask this. tapPoints looks for a banner first, so a banner can
// still be tapped in overview mode.
bool maySelect() {
    return !isNavigating() && !coreEngine().isEnableOverViewMode();
}

// The showProximity flag stays set after deselectAllPOI has hidden a banner, so isVisible is
// needed too. The first match in list order wins.
RefPtr<PointOfInterest> bannerUnder(const Touch& touch, const Points& points) {
    const auto* found = findFirst(points, [&](const PointOfInterest* point) {
        return point->isVisible() && point->showProximity() && point->isIntersectedProximityPin(touch);
    });
    return found ? *found : nullptr;
}

// Returns every match, so one tap selects all icons that overlap there. The range test is needed
// because isIntersectedPin also hits icons that have faded out.
Points selectableUnder(const Touch& touch, const Points& points) {
    Points found;
    std::copy_if(points.begin(), points.end(), std::back_inserter(found), [&](const PointOfInterest* point) {
        return point->isInsideMapScaleRange() && point->getData().getType() != kUnselectablePoiType &&
               point->isIntersectedPin(touch);
    });
    return found;
}

}  // namespace

// Building

RefPtr<POILayer> POILayer::createWithPOIs(const std::vector<Data::POI>& pois,
                                          const std::vector<Data::Promotion>& promotions, int mapId, stage::Size size) {
    return stage::create<POILayer>(pois, promotions, mapId, size);
}

POILayer::POILayer(const std::vector<Data::POI>& pois, const std::vector<Data::Promotion>& promotions, int mapId,
                   stage::Size size)
    : mapId_(mapId) {
    // plan() is built from this height, so the size has to be in place before a point is
    // converted.
    Node::setContentSize(size);
    std::copy_if(pois.begin(), pois.end(), std::back_inserter(records_),
                 [mapId](const Data::POI& poi) { return poi.getMapId() == mapId; });
    // try_emplace keeps the first promotion for a place: if two refer to place 7, the second is
    // ignored, even when only that one has the banner type.
    for (const Data::Promotion& promotion : promotions) {
        firstPromotionByPoiId_.try_emplace(promotion.getReferenceId(), promotion);
    }
}

bool POILayer::init() {
    configPointOfInterests();
    languageChanges_ = Notifications::observe(CoreEngine::kLanguageChanged, [this] { langDidChange(); });
    return true;
}

// Touches and followView are turned away until the end, and the new epoch tells handlers further
// up the call stack that their nodes are gone. The records and promotions stay, so each rebuild
// starts from the same data.
void POILayer::configPointOfInterests() {
    nodesCompleted_ = false;
    ++epoch_;
    giftBoxes_.clear();
    points_.clear();
    removeAllChildren();
    // Without this, an unchanged pose would count as already applied and the new nodes would stay
    // faded out.
    pose_.reset();

    for (const Data::POI& record : records_) {
        const auto found = firstPromotionByPoiId_.find(record.getId());
        const Data::Promotion* promotion = found == firstPromotionByPoiId_.end() ? nullptr : &found->second;
        points_.push_back(addPointOfInterest(*this, plan(), record, promotion));
    }
    if (coreEngine().drawGiftBox()) initGiftBoxObject();
    nodesCompleted_ = true;
}

void POILayer::followView(const ViewPose& pose) {
    if (!nodesCompleted_) return;
    if (pose_ != pose) {
        pose_ = pose;
        for (const RefPtr<PointOfInterest>& point : points_) fitToView(*point, pose);
        pose.undoOn(pin_.sprite());
    }
    const RefPtr<POILayer> self(this);
    giftBoxes_.followView(pose);
}

// Selection and push banners

void POILayer::setPointOfInterestVisible(PointOfInterest* point, bool show) {
    if (!point) return;
    // Comes first because fitToView reads the flag set here: a selected point counts as in range
    // at every zoom. Before the first pose there is nothing to fit to, and followView catches up
    // later.
    showSelection(*point, show);
    if (pose_) fitToView(*point, *pose_);
}

void POILayer::forceSelectPOI(int poiId) {
    for (const RefPtr<PointOfInterest>& point : points_) setPointOfInterestVisible(point, point->poiId() == poiId);
}

void POILayer::deselectAllPOI() {
    hidePin();
    for (const RefPtr<PointOfInterest>& point : points_) setPointOfInterestVisible(point, false);
    coreEngine().onDeselectedPointOfInterestPin();
}

bool POILayer::showPOIPush(int poiId) {
    const auto* found = findFirst(points_, [poiId](const PointOfInterest* point) { return point->poiId() == poiId; });
    if (!found || !(*found)->proximityPinNode()) return false;
    (*found)->setShowProximity(true);
    // showProximity is already set here, so showSelection fades the marker out and the banner in.
    setPointOfInterestVisible(*found, true);
    return true;
}

void POILayer::hidePOIPush(int poiId) {
    for (const RefPtr<PointOfInterest>& point : points_) {
        if (point->poiId() != poiId || !point->showProximity()) continue;
        setPointOfInterestVisible(point, false);
        point->setShowProximity(false);
    }
}

void POILayer::unmarkAllBut(const Points& kept) {
    hidePin();
    for (const RefPtr<PointOfInterest>& point : points_) {
        if (contains(kept, point.get())) continue;
        point->hidePushPin();
        if (!point->showProximity()) setPointOfInterestVisible(point, false);
    }
}

// Touches

void POILayer::onTouch(const Touch& touch) {
    if (!nodesCompleted_) return;
    press_.begin(mapPointUnder(touch));
    // The second tick reports the long press, which makes it about 2 x 0.5 = 1 second.
    schedule(kPressTimer, PressRecogniser::kTickSeconds, [this](float seconds) { updateTouchTime(seconds); });
}

void POILayer::onTouchMoved(const Touch& touch) {
    if (PressRecogniser::isDrag(touch)) cancelPress();
}

bool POILayer::cancelPress() {
    unschedule(kPressTimer);
    return press_.end();
}

void POILayer::updateTouchTime(float /*seconds*/) {
    if (const std::optional<Vec2> place = press_.tick()) {
        // Ends the press before the handler runs, so that lifting the finger later is not taken as
        // a tap as well.
        cancelPress();
        onLongPressed(*place);
    }
}

void POILayer::onLongPressed(Vec2 mapPoint) {
    if (!nodesCompleted_) return;
    logDebug("Long Pressed");
    if (!maySelect()) return;

    const RefPtr<POILayer> self(this);
    const int epoch = epoch_;
    unmarkAllBut({});
    coreEngine().onDeselectedPointOfInterestPin();
    logDebug("Touch: %f %f", mapPoint.x, mapPoint.y);
    if (isStillAt(epoch)) coreEngine().onSelectedMapLocation(mapPoint);
}

void POILayer::onTouchEnd(const Touch& touch) {
    // cancelPress stands first so that the timer stops even when the nodes are not complete.
    if (!cancelPress() || !nodesCompleted_) return;
    if (isNavigating()) return giftBoxes_.reportTap(touch);

    const RefPtr<POILayer> self(this);
    const int epoch = epoch_;
    coreEngine().onDeselectedPointOfInterestPin();
    if (isStillAt(epoch)) giftBoxes_.reportTap(touch);
    if (isStillAt(epoch)) tapPoints(touch);
}

void POILayer::tapPoints(const Touch& touch) {
    // A banner lies above all icons.
    if (const RefPtr<PointOfInterest> promoted = bannerUnder(touch, points_)) {
        unmarkAllBut({});
        return coreEngine().onSelectedPointOfInterestPin(promoted->getData());
    }

    const Points tapped = maySelect() ? selectableUnder(touch, points_) : Points{};
    unmarkAllBut(tapped);
    if (tapped.empty()) return coreEngine().onDeselectedPointOfInterestPin();

    const int epoch = epoch_;
    for (const RefPtr<PointOfInterest>& point : tapped) {
        setPointOfInterestVisible(point, true);
        coreEngine().onSelectedPointOfInterest(point->getData());
        // After a rebuild, tapped still owns its points, but they are no longer the ones on
        // screen, so the rest is dropped.
        if (!isStillAt(epoch)) return;

        const Vec2 touched = mapPointUnder(touch);
        logDebug("Touch: %f %f", touched.x, touched.y);
        logDebug("Node Position: %f %f", point->position().x, point->position().y);
        if (const MapViewRef view{coreEngine().getMapSceneReference()}) view->setShareLocationPin(point->position());
    }
}

Vec2 POILayer::mapPointUnder(const Touch& touch) const {
    return plan().toPlan(unproject(touch.location).value_or(convertToNodeSpace(touch.location)));
}

bool POILayer::isStillAt(int epoch) const {
    // A floor that is fading away is still in the scene.
    const MapView* view = coreEngine().getMapSceneReference();
    // Without a view the epoch alone decides.
    return epoch == epoch_ && (!view || view->getCurrentFloorId() == mapId_);
}

// The dropped pin

void POILayer::refreshPinAfterSharingClicked() {
    if (!coreEngine().getIsHandlingShare()) return;
    if (!CoreEngine::hasCurrentLocation()) addPin();
    coreEngine().setIsHandlingShare(false);
}

const stage::Node* POILayer::droppedPin() const {
    const Node& pin = pin_.sprite();
    // hidePin leaves the sprite attached, and a rebuild detaches it without hiding it, so both are
    // tested.
    return pin.getParent() && pin.isVisible() ? &pin : nullptr;
}

// Geometry

RefPtr<stage::ClippingNode> POILayer::createRoundedRectMaskNode(stage::Size size, float radius, float /*spare*/,
                                                                int segments) {
    const RefPtr<stage::DrawNode> stencil = stage::DrawNode::create();
    stencil->drawPolygon(roundedRectOutline(size, radius, segments), stage::color::kWhite);
    return stage::ClippingNode::create(stencil);
}

void POILayer::appendCubicBezier(int startIndex, std::vector<Vec2>& points, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3,
                                 int count) {
    // The sign tests come before the cast, which would turn a negative index into a huge one. With
    // 10 points, 4 from index 6 fit, as 10 is not above 10, but 5 do not.
    if (startIndex < 0 || count < 0 || static_cast<std::size_t>(startIndex) + count > points.size()) {
        return logError("A list of %zu points has no room for %d from index %d", points.size(), count, startIndex);
    }
    const std::vector<Vec2> curve = sampleBezier({p0, p1, p2, p3}, count);
    std::copy(curve.begin(), curve.end(), points.begin() + startIndex);
}

}  // namespace LUM
