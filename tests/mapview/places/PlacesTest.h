#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/Containers.h"
#include "data/DataManager.h"
#include "mapview/places/POILayer.h"
#include "navigation/CoreEngine.h"
#include "navigation/RecordingMapView.h"
#include "stage/draw/LayerColor.h"
#include "support/ManualClock.h"
#include "support/RecordingHost.h"
#include "support/SampleVenue.h"
#include "support/view/Phone.h"
#include "support/view/RecordingMapHost.h"

namespace LUM::test {

/// The sample's ground floor without its tiles. The fixture plays the scene: it hands the layer the fingers and, in
/// every frame, the pose.
class PlacesTest : public testing::Test {
protected:
    static constexpr int kGround = 1;
    static constexpr stage::Size kFloorSize{1024, 1536};
    static constexpr float kSettleSeconds = 1;

    PlacesTest() {
        phone.loadSampleVenue();
        coreEngine().setMapSceneReference(view.get());

        stage::Scene& scene = phone.show();
        scene.addChild(stage::LayerColor::create({236, 234, 228}));
        scene.addChild(floor);
        floor->setContentSize(kFloorSize);
        floor->setPosition(Phone::kWindow.centre());
        scene.schedule("view", 0, [this](float) { followView(); });

        const auto forward = [this](void (POILayer::*handler)(const stage::Touch&)) {
            return [this, handler](const stage::Touches& touches, stage::TouchEvent&) {
                if (layer) std::invoke(handler, layer, touches.front());
            };
        };
        scene.setMultiTouchListener(
            {forward(&POILayer::onTouch), forward(&POILayer::onTouchMoved), forward(&POILayer::onTouchEnd), {}});
    }
    ~PlacesTest() override { coreEngine().setMapSceneReference(nullptr); }

    virtual void followView() {
        if (layer) layer->followView(pose);
    }

    void build(const std::vector<Data::POI>& pois = venueData().pois(),
               const std::vector<Data::Promotion>& promotions = venueData().promotions()) {
        dropLayer();
        const RefPtr<POILayer> made = POILayer::createWithPOIs(pois, promotions, kGround, kFloorSize);
        floor->addChild(made);
        layer = made;
    }
    void dropLayer() { floor->removeChild(std::exchange(layer, nullptr)); }

    /// Brings a floor-plan position to the window's centre and waits for the fades.
    void lookAt(stage::Vec2 position, ViewPose newPose = {}, float seconds = kSettleSeconds) {
        pose = newPose;
        floor->setAnchorPoint(FloorPlan(kFloorSize.height).toNode(position) / kFloorSize.toVec2());
        floor->setScale(pose.scale);
        floor->setRotation(pose.rotationDegrees);
        floor->setRotationX(pose.tiltDegrees);
        phone.play(seconds);
    }

    /// Whether it shows in full.
    static bool shows(const stage::Node* node) {
        return !node || (node->isVisible() && node->getOpacity() == stage::kOpaque && shows(node->getParent()));
    }
    /// Where one point to the right of the node's origin lands on the window, from that origin.
    static stage::Vec2 xAxisOf(const stage::Node* node) {
        return node->convertToWorldSpace({1, 0}) - node->convertToWorldSpace({0, 0});
    }
    static bool isUprightAtOwnSize(const stage::Node* node) {
        return glm::distance(xAxisOf(node), stage::Vec2(1, 0)) < 0.01F;
    }

    ManualClock clock{SampleVenue::day() + " 12:00:00"};
    RecordingHost host;
    RecordingMapHost mapHost;
    Phone phone;
    RefPtr<RecordingMapView> view = makeRef<RecordingMapView>();
    RefPtr<stage::Node> floor = stage::Node::create();
    POILayer* layer = nullptr;  ///< Only the floor holds it, so a callback can destroy it.
    ViewPose pose;
};

}  // namespace LUM::test
