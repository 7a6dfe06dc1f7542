/*
 * Keeps the locate-me button in step with the engine and turns its taps into mode changes. The
 * mode lives in the engine: refresh() maps it to an image, and onPressed() reads that image back
 * to decide about the compass. A tap therefore acts on the state last drawn, so refresh() has to
 * follow an engine change.
 */
#include "mapview/LocateMeControl.h"

#include "mapview/controls/ControlStyle.h"
#include "navigation/CoreEngine.h"
#include "stage/Director.h"
#include "stage/controls/SpriteMenuItem.h"

namespace LUM {
namespace {

using State = LocateMeButton::State;

constexpr float kRightMargin = 16;
constexpr float kBottomMargin = 58;

State stateForMode() {
    const CoreEngine& engine = coreEngine();
    if (!CoreEngine::hasCurrentLocation()) return State::Off;
    if (engine.getMapMode() == EngineMapMode::Navigation)
        return engine.isRecenterModeEnabled() ? State::On : State::Off;
    // The compass is checked before the mode because heading up also runs in follow me. Plain
    // follow me gives Off, browsing gives On.
    if (engine.isEnableCompass()) return State::Compass;
    return engine.getMapMode() == EngineMapMode::FollowMe ? State::Off : State::On;
}

}  // namespace

LocateMeControl::LocateMeControl(stage::Node& controlLayer) {
    const auto item = stage::SpriteMenuItem::create({button_, button_}, [this](stage::Node*) { onPressed(); });
    item->setAnchorPoint(stage::anchor::kBottomLeft);
    menu_ = createControlMenu({item});
    menu_->setContentSize(button_->getContentSize());
    button_->setMenuReference(menu_);
    controlLayer.addChild(menu_);
}

void LocateMeControl::setInset(float dx, float dy) const {
    const float left = stage::director().getWindowSize().width - kRightMargin - menu_->getContentSize().width;
    menu_->setPosition({left + dx, kBottomMargin + dy});
}

void LocateMeControl::refresh() const {
    button_->setState(stateForMode());
}

void LocateMeControl::onPressed() const {
    if (!button_->isVisible()) return;
    CoreEngine& engine = coreEngine();
    if (engine.getMapMode() == EngineMapMode::Navigation) return engine.setRecenterModeEnabled(false);
    // Plain follow me shows Off, so a tap there asks for the compass; from On or Compass it is
    // switched off.
    engine.setEnableCompass(button_->getState() == State::Off && IS_ENABLE_COMPASS);
    engine.setMapMode(EngineMapMode::FollowMe);
}

}  // namespace LUM
