/*
 * Lays the route over the camera image by turning and tilting an empty floor. On each frame,
 * update fits the floor to the one the user is on, reads the heading from the bearing calculator,
 * aims the camera and draws the route; the accelerometer's latest pitch joins in as the tilt.
 * Until the engine's calibration is finished, the floor stays unrotated, the route shows only its
 * arrows straight up, and the destination icon is not drawn anew.
 */
#include "ar/AugmentedRealityScene.h"

#include <algorithm>
#include <cmath>

#include "ar/ArSession.h"
#include "ar/MeasurementHelper.h"
#include "base/Log.h"
#include "data/DataManager.h"
#include "mapview/camera/Angles.h"
#include "navigation/CoreEngine.h"
#include "stage/Device.h"
#include "stage/controls/Menu.h"
#include "stage/controls/SpriteMenuItem.h"

namespace LUM {
namespace {

using stage::Size;
using stage::Vec2;

constexpr float kNearPlane = 10;
constexpr float kWindowHeightsBehindScreen = 4;  // Room for the floor to lean into.

constexpr float kFloorScale = 4.8F;
constexpr float kLowestScale = 0.00001F;
constexpr float kHighestScale = 10000;
/// An upright device sees the floor edge on.
constexpr float kUprightTiltDegrees = -90;
constexpr Vec2 kUserPlace{0.5F, 0.05F};  ///< Shares of the window's size.

constexpr const char* kMapButtonImage = "btn_map_view@2x.png";
constexpr float kMapButtonBottom = 58;
constexpr int kMapButtonZ = 1000;

Size sizeInPoints(const Data::Map& floor) {
    // A floor 3000 units wide is 1000 points wide at a content scale factor of 3.
    const float unitsPerPoint = stage::director().getContentScaleFactor();
    return {static_cast<float>(floor.getWidth()) / unitsPerPoint,
            static_cast<float>(floor.getHeight()) / unitsPerPoint};
}

Size sizeOfFirstFloor() {
    return venueData().maps().empty() ? Size{} : sizeInPoints(venueData().maps().front());
}

void reportWhatTheVenueLacks() {
    if (venueData().maps().empty()) {
        logError("The venue has no floor to show a route on");
    } else if (!MeasurementHelper::hasMapScale()) {
        logError("The venue has no map scale, so the heading cannot be calibrated");
    }
}

}  // namespace

bool AugmentedRealityScene::init() {
    if (!Scene::init()) return false;
    const Size window = stage::director().getWindowSize();
    stage::director().setClearColor(stage::color::kClear);
    setClipPlanes(kNearPlane, getCamera().getEyeDistance() + kWindowHeightsBehindScreen * window.height);
    reportWhatTheVenueLacks();
    buildFloor();

    // The calculator is shared and may come with bearings from earlier use; startCalibration
    // restarts its timers and leaves those bearings alone.
    bearing_ = BearingCalculator::getInstance();
    addChild(bearing_);
    bearing_->startCalibration();

    destination_->setPosition(window.centre());
    addChild(destination_);
    setAccelerationListener([this](const stage::Acceleration& acceleration) { onAcceleration(acceleration); });
    initZAVRelatedUi();
    return true;
}

void AugmentedRealityScene::buildFloor() {
    // Only a starting size: followFloor replaces it once the current floor is found in the venue.
    // Without floors it is zero.
    const Size size = sizeOfFirstFloor();
    camera_ = GestureNode::createWithContentSize(size);
    camera_->setMaxScale(kHighestScale);
    camera_->setMinScale(kLowestScale);
    // Gestures stay off because update places the camera itself on each frame.
    camera_->setUserInteractionEnabled(false);
    camera_->setTiltEnabled(true);
    camera_->setBoundaryEnabled(false);
    camera_->updateContentSize(size);
    addChild(camera_);

    floor_->setAnchorPoint(stage::anchor::kCentre);
    floor_->setContentSize(size);
    camera_->getContainerNode()->addChild(floor_);

    route_ = AugmentedRealityPathNode::create();
    floor_->addChild(route_);
}

void AugmentedRealityScene::initZAVRelatedUi() {
    addMapButton();

    const auto bar = BottomRecenterMenu::create();
    bar->setRecenterVisible(false);
    addChild(bar);
    // The bar has to be set before its content, since setBottomMenuContent does nothing without
    // one. The two words stand until ArSession passes the engine's name and location.
    setBottomRecenterMenu(bar);
    setBottomMenuContent("Title", "Subtitle");
}

void AugmentedRealityScene::addMapButton() {
    const auto image = stage::Sprite::create(kMapButtonImage);
    image->setGlobalZOrder(kMapButtonZ);
    const auto button =
        stage::SpriteMenuItem::create({image, image}, [this](Node* sender) { mapButtonPressed(sender); });

    // A menu has its corner at the window's centre.
    const Vec2 half = stage::director().getWindowSize().centre();
    const Size size = button->getContentSize();
    // In a window of 400 by 800, a button of 40 by 40 gets (160, -322), which is (360, 78) from
    // the window's lower left corner: 58 plus half the button's height above the bottom.
    button->setPosition({half.x - size.width, size.height / 2 - half.y + kMapButtonBottom});

    const auto menu = stage::Menu::create({button});
    menu->setGlobalZOrder(kMapButtonZ);
    addChild(menu, kMapButtonZ);
}

void AugmentedRealityScene::onEnter() {
    scheduleUpdate();
    stage::device().setAccelerometerEnabled(true);
}

void AugmentedRealityScene::onExit() {
    stage::device().setAccelerometerEnabled(false);
}

void AugmentedRealityScene::onAcceleration(const stage::Acceleration& acceleration) {
    // The share of gravity through the screen is the sine of the pitch, which is close to the pitch itself.
    const auto degrees = static_cast<float>(glm::degrees(acceleration.z));
    if (std::isfinite(degrees)) pitchDegrees_ = degrees;
}

void AugmentedRealityScene::mapButtonPressed(Node* /*sender*/) {
    ArSession::exitAr();
}

void AugmentedRealityScene::setBottomMenuContent(const std::string& title, const std::string& subtitle) {
    if (!bottomBar_) return;
    bottomBar_->setTitle(title);
    bottomBar_->setSubtitle(subtitle);
}

void AugmentedRealityScene::update(float /*seconds*/) {
    if (venueData().maps().empty()) return;
    const int floorId = coreEngine().getCurrentLocation().floor;
    // The floor's size comes first, because aimCamera and the route node both convert positions
    // with its height.
    followFloor(floorId);

    const float heading = bearing_->getBearing();
    logDebug("*** compassReading: %f", heading);
    // Without a heading, the camera and the route stay as the last frame left them.
    if (heading == BearingCalculator::kUnknownAngle || !std::isfinite(heading)) return;
    // The floor turns against the heading: 90 gives 720 - 90 = 630, which is 270 without its whole
    // turn. Starting from two turns keeps the difference positive for headings below 720.
    const float headingUp = withoutWholeTurns(2 * kFullTurnDegrees - heading);
    logDebug("degree: %f", headingUp);

    const float rotation = coreEngine().isCalibrationFinished() ? headingUp : 0;
    aimCamera(rotation);
    drawRoute(floorId, rotation);
}

void AugmentedRealityScene::followFloor(int floorId) {
    const Data::Map* floor = venueData().findMap(floorId);
    if (!floor) return;
    const Size size = sizeInPoints(*floor);
    camera_->updateContentSize(size);
    floor_->setContentSize(size);
}

void AugmentedRealityScene::aimCamera(float rotationDegrees) {
    const Size size = floor_->getContentSize();
    const Vec2 user = FloorPlan(size.height).toNode(coreEngine().getCurrentLocationVertex()->position());
    GestureNode::Coord coord = camera_->getCoord();
    coord.setCoordToScreenPosition(user, stage::director().getWindowSize().toVec2() * kUserPlace, size);
    coord.rotation = rotationDegrees;
    coord.scale = kFloorScale;
    // Looking 30 degrees down is a pitch of -30, so the tilt becomes -60 and the floor opens up
    // from its edge-on view.
    coord.tilt = kUprightTiltDegrees - pitchDegrees_;
    camera_->setCoord(coord, /*animated=*/true, /*stopActions=*/false);
}

void AugmentedRealityScene::drawRoute(int floorId, float rotationDegrees) {
    const PathResult& route = coreEngine().getPathResult();
    if (route.empty()) return;

    const bool calibrated = coreEngine().isCalibrationFinished();
    // The scale must be the one that aimCamera sets, since the route node divides its screen sizes
    // by it.
    route_->drawResultPath(route, floorId, kFloorScale, rotationDegrees,
                           AugmentedRealityPathNode::DrawMode::AugmentedReality, calibrated);
    if (!calibrated) return;
    // Behind the bottom bar, the clue would not be seen.
    const float footer = std::max(footerHeight_, bottomBar_ ? bottomBar_->getContentSize().height : 0);
    destination_->drawIcon(route, floor_->getContentSize().height, pitchDegrees_, headerHeight_, footer,
                           fieldOfViewDegrees_);
}

}  // namespace LUM
