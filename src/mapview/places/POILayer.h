#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "base/Notifications.h"
#include "data/records/Promotion.h"
#include "mapview/places/DroppedPin.h"
#include "mapview/places/GiftBoxes.h"
#include "mapview/places/PointOfInterest.h"
#include "mapview/places/PressRecogniser.h"
#include "mapview/places/ViewPose.h"
#include "stage/draw/ClippingNode.h"
#include "stage/scene/Layer.h"

namespace LUM {

/// The points of interest, the gift boxes and the dropped pin of one floor. It turns the touches that the scene hands
/// it into selections. The engine and the host may rebuild or drop the layer from inside any call that they get.
class POILayer : public stage::Layer {
public:
    /// Copies the points of that floor. `size` is the tile map's.
    static RefPtr<POILayer> createWithPOIs(const std::vector<Data::POI>& pois,
                                           const std::vector<Data::Promotion>& promotions, int mapId, stage::Size size);

    POILayer(const std::vector<Data::POI>& pois, const std::vector<Data::Promotion>& promotions, int mapId,
             stage::Size size);
    bool init() override;

    // Building

    /// Replaces all that the layer shows, the selection and the dropped pin included.
    void configPointOfInterests();
    void langDidChange() { configPointOfInterests(); }
    /// Builds afresh from the records that the layer was created with.
    void resetWithPOIs(const std::vector<Data::POI>& /*pois*/, const std::vector<Data::Promotion>& /*promotions*/,
                       int /*mapId*/, stage::Size /*size*/) {
        configPointOfInterests();
    }
    /// While this is false the layer follows neither fingers nor the view.
    bool isPoiNodeCompleted() const { return nodesCompleted_; }
    void setPoiNodeCompleted(bool completed) { nodesCompleted_ = completed; }

    const std::vector<RefPtr<PointOfInterest>>& pointsOfInterest() const { return points_; }
    const std::vector<RefPtr<GiftBox>>& giftBoxes() const { return giftBoxes_.all(); }

    /// For every frame; no point or gift box shows before the first call. While the pose stays the same, only the gift
    /// boxes are looked at.
    void followView(const ViewPose& pose);

    // Selection and push banners

    void setPointOfInterestVisible(PointOfInterest* point, bool show);
    /// Shows that point as selected and no other, without telling the engine.
    void forceSelectPOI(int poiId);
    void deselectAllPOI();
    /// False when the floor has no such point, or the point no banner.
    bool showPOIPush(int poiId);
    void hidePOIPush(int poiId);

    // Touches

    void onTouch(const stage::Touch& touch);
    void onTouchMoved(const stage::Touch& touch);
    void onTouchEnd(const stage::Touch& touch);
    /// The touch under way becomes neither a tap nor a long press. False if it could not have anyway.
    bool cancelPress();
    void updateTouchTime(float seconds);
    void onLongPressed(stage::Vec2 mapPoint);

    // The dropped pin

    /// In floor-plan units, for the next `addPin`.
    void setPinLocation(stage::Vec2 mapPoint) { pin_.setLocation(mapPoint); }
    void addPin() { pin_.addTo(*this, plan()); }
    void setPinScale(float scale) { pin_.sprite().setScale(scale); }
    void setPinRotation(float degrees) { pin_.sprite().setRotation(degrees); }
    void refreshPinAfterSharingClicked();
    /// Null while no pin shows.
    const stage::Node* droppedPin() const;

    // Gift boxes

    void initGiftBoxObject() { giftBoxes_.build(*this, mapId_, plan()); }
    void reloadAllGiftBox() { initGiftBoxObject(); }
    void removeAllGiftBoxChild() { giftBoxes_.clear(); }
    /// Shows the box as played.
    void updateGiftBoxPlayable(int giftBoxId) { giftBoxes_.markPlayed(giftBoxId); }

    // Geometry

    /// From the layer's points to floor-plan units.
    stage::Vec2 convertPointToMapCoordinate(stage::Vec2 point) const { return plan().toPlan(point); }
    static RefPtr<stage::ClippingNode> createRoundedRectMaskNode(stage::Size size, float radius, float spare,
                                                                 int segments);
    /// Overwrites `count` points from `startIndex`. If the list lacks those places, that is logged and it stays as it
    /// is.
    static void appendCubicBezier(int startIndex, std::vector<stage::Vec2>& points, stage::Vec2 p0, stage::Vec2 p1,
                                  stage::Vec2 p2, stage::Vec2 p3, int count);

protected:
    void onExit() override { ++epoch_; }

private:
    FloorPlan plan() const { return FloorPlan(getContentSize().height); }
    stage::Vec2 mapPointUnder(const stage::Touch& touch) const;

    void tapPoints(const stage::Touch& touch);
    /// Hides the pin, and takes the marks off all but these points. Banners stay.
    void unmarkAllBut(const std::vector<RefPtr<PointOfInterest>>& kept);
    void hidePin() { pin_.sprite().setVisible(false); }
    /// Whether the nodes of that epoch are still the ones that the user sees.
    bool isStillAt(int epoch) const;

    int mapId_;
    std::vector<Data::POI> records_;
    std::unordered_map<int, Data::Promotion> firstPromotionByPoiId_;

    std::vector<RefPtr<PointOfInterest>> points_;
    GiftBoxes giftBoxes_;
    DroppedPin pin_;
    PressRecogniser press_;

    std::optional<ViewPose> pose_;  ///< The one that the points fit.
    bool nodesCompleted_ = false;
    int epoch_ = 0;  ///< Counts the times that the nodes were replaced or left the scene.
    Notifications::Subscription languageChanges_;
};

}  // namespace LUM
