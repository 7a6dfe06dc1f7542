#pragma once

#include <string>

#include "ar/AugmentedRealityPathNode.h"
#include "ar/BearingCalculator.h"
#include "ar/DestinationIconNode.h"
#include "mapview/camera/GestureNode.h"
#include "mapview/controls/BottomRecenterMenu.h"
#include "stage/scene/Scene.h"

namespace LUM {

/// The route over the live camera image, which the host shows behind the transparent surface.
///
///     scene
///       camera                  turns the floor by the heading, and tilts it by the device's pitch
///         floor                 has no picture of its own
///           route
///       bearing calculator
///       destination icon
///       map button, bottom bar
class AugmentedRealityScene : public stage::Scene {
public:
    static RefPtr<AugmentedRealityScene> create() { return stage::create<AugmentedRealityScene>(); }

    bool init() override;
    void initZAVRelatedUi();

    void update(float seconds) override;
    void onAcceleration(const stage::Acceleration& acceleration);
    void mapButtonPressed(stage::Node* sender);

    void setBottomMenuContent(const std::string& title, const std::string& subtitle);
    /// Points that the host's controls cover.
    void setHeaderUIHeight(float height) { headerHeight_ = height; }
    void setFooterUIHeight(float height) { footerHeight_ = height; }
    /// The camera's horizontal view angle.
    void setVideoFieldOfView(float degrees) { fieldOfViewDegrees_ = degrees; }
    /// Always 0. The camera's glide is what smooths the sensors.
    static float lowPassFilter(float /*value*/) { return 0; }

    virtual BottomRecenterMenu* getBottomRecenterMenu() const { return bottomBar_; }
    virtual void setBottomRecenterMenu(BottomRecenterMenu* bar) { bottomBar_ = bar; }
    const GestureNode& mapCamera() const { return *camera_; }
    const AugmentedRealityPathNode& routeNode() const { return *route_; }
    const DestinationIconNode& destinationIcon() const { return *destination_; }

protected:
    // The accelerometer runs while the scene does.
    void onEnter() override;
    void onExit() override;

private:
    void buildFloor();
    void addMapButton();
    void followFloor(int floorId);
    void aimCamera(float rotationDegrees);
    void drawRoute(int floorId, float rotationDegrees);

    float pitchDegrees_ = 0;  ///< 0 while the device is upright; negative when its camera looks down.
    float fieldOfViewDegrees_ = 0;
    float headerHeight_ = 0;
    float footerHeight_ = 0;

    RefPtr<GestureNode> camera_;
    RefPtr<stage::Node> floor_ = Node::create();
    RefPtr<BearingCalculator> bearing_;
    RefPtr<AugmentedRealityPathNode> route_;
    RefPtr<DestinationIconNode> destination_ = DestinationIconNode::create();
    RefPtr<BottomRecenterMenu> bottomBar_;
};

}  // namespace LUM
