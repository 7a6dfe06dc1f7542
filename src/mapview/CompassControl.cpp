/*
 * Runs a compass button whose image and press action depend on the engine's mode. Outside
 * navigation a press straightens the map and lets the button fade away; during navigation it
 * toggles the engine's compass setting. Glide and fade are actions on the same button, so moving
 * or showing it first cancels a running fade and restores full opacity.
 */
#include "mapview/CompassControl.h"

#include "data/DataManager.h"
#include "mapview/controls/ControlStyle.h"
#include "navigation/CoreEngine.h"
#include "stage/Director.h"
#include "stage/time/Actions.h"

namespace LUM {
namespace {

using namespace stage::action;

constexpr const char* kNeedleImage = "icon_compass@2x.png";
constexpr const char* kTurnOffImage = "btn_compass_off@2x.png";
constexpr const char* kTurnOnImage = "btn_compass_on@2x.png";

constexpr stage::Vec2 kMargin{18, 100};  // From the window's top right.
constexpr float kFirstTopInset = 10;
constexpr float kGlideSeconds = 0.25F;
constexpr float kLingerSeconds = 2;
constexpr float kFadeSeconds = 0.3F;
constexpr int kFadeTag = 1047;

const char* imageForMode() {
    const CoreEngine& engine = coreEngine();
    if (engine.getMapMode() != EngineMapMode::Navigation || engine.isRecenterModeEnabled()) return kNeedleImage;
    // The image offers the opposite of the present state: an enabled compass gets the turn-off
    // picture.
    return engine.isEnableCompass() ? kTurnOffImage : kTurnOnImage;
}

}  // namespace

CompassControl::CompassControl(stage::Node& controlLayer, GestureNode& camera)
    : camera_(camera), button_(stage::Button::create(kTurnOffImage)) {
    button_->setVisible(IS_ENABLE_COMPASS);
    button_->setGlobalZOrder(kControlZ);
    // The callback keeps `this`, so the control must stay at its address while the button can be
    // clicked.
    button_->setClickCallback([this](stage::Node*) { onPressed(); });
    controlLayer.addChild(button_);
    setInset(0, kFirstTopInset);
}

void CompassControl::setInset(float right, float top) const {
    // In a 400 by 800 window, insets of 0 and 10 give a corner of (382, 690), and a 40 by 40
    // button glides to (362, 670).
    const stage::Vec2 corner = stage::director().getWindowSize().toVec2() - kMargin - stage::Vec2(right, top);
    button_->stopAllActions();
    button_->setOpacity(stage::kOpaque);  // That may have been a fade, half done.
    button_->runAction(moveTo(kGlideSeconds, corner - button_->getContentSize().centre()));
}

void CompassControl::showRotation(float mapDegrees) const {
    button_->setRotation(static_cast<float>(venueData().mapDirection()) + mapDegrees);
    button_->setNormalImage(imageForMode());
}

void CompassControl::setVisible(bool visible) const {
    if (visible) {
        button_->stopActionByTag(kFadeTag);
        button_->setOpacity(stage::kOpaque);
    }
    button_->setVisible(visible && IS_ENABLE_COMPASS);
}

void CompassControl::onPressed() const {
    CoreEngine& engine = coreEngine();
    if (engine.getMapMode() == EngineMapMode::Navigation) {
        engine.setEnableCompass(!engine.isEnableCompass());
    } else {
        engine.setEnableCompass(false);
        camera_.setRotation(0, /*animated=*/true);
        camera_.setTiltEnabled(false);
        const auto hide = [this] { button_->setVisible(false); };
        // A second press restarts the wait instead of running two fades. Stopping by tag leaves a
        // glide from `setInset` running. Undisturbed, the button hides 2.3 seconds after the
        // press.
        button_->stopActionByTag(kFadeTag);
        button_->runAction(sequence(delay(kLingerSeconds), easeSineOut(fadeOut(kFadeSeconds)), call(hide)), kFadeTag);
    }
    engine.compassClickedCallback();
}

}  // namespace LUM
