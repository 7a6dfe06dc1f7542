/*
 * Builds the preview, recenter and share bars with the Go button, then picks which of them shows
 * from the engine's state. `build` has to run before the other methods, because they use the
 * controls it creates. `refresh` reads the engine afresh on each call, shows one bar through
 * `showOnly`, and sets the locate-me inset that suits it. The Go button appears and disappears
 * with the preview bar, while the visibility of the menu that holds it is left alone.
 */
#include "mapview/BottomControls.h"

#include <array>
#include <cmath>

#include "base/Numbers.h"
#include "data/records/LocalTime.h"
#include "mapview/MapHost.h"
#include "navigation/CoreEngine.h"
#include "stage/Director.h"

namespace LUM {
namespace {

constexpr int kChineseLanguageId = 2;
constexpr int kBarLocalZ = 1;
constexpr float kGoGlobalZ = 1010;
constexpr float kGoBottomMargin = 58;
constexpr stage::Vec2 kGoOffsetInOwnSizes{-0.75F, 0.4F};

// How far the locate-me button is lifted.
constexpr float kAboveBar = 0;
constexpr float kAboveOneButton = 50;
constexpr float kAboveShareButtons = 75;

}  // namespace

void BottomControls::build(stage::Node& controlLayer) {
    // The members are read on each call, so the first loop removes the old bars and the last one
    // adds the new.
    const auto bars = [this] { return std::array<stage::Node*, 4>{previewBar, recenterBar, goMenu, shareBar}; };
    for (stage::Node* bar : bars()) controlLayer.removeChild(bar);

    previewBar = BottomPreviewMenu::create();
    previewBar->setTimeLeft(1);
    recenterBar = BottomRecenterMenu::create();
    shareBar = BottomShareMenu::create();

    goButton = stage::SpriteMenuItem::create({});
    goButton->setGlobalZOrder(kGoGlobalZ);
    // The images come first, since the position below depends on the button's size. A 100 by 50
    // button in a window 400 wide lands at x = 400 - 75 = 325 and y = 58 + 20 = 78.
    useGoImagesOfLanguage();
    const stage::Vec2 corner(stage::director().getWindowSize().width, kGoBottomMargin);
    goButton->setPosition(corner + kGoOffsetInOwnSizes * goButton->getContentSize().toVec2());
    goMenu = stage::Menu::create({goButton});
    goMenu->setPosition({0, 0});
    goMenu->setGlobalZOrder(kGoGlobalZ);

    for (stage::Node* bar : bars()) controlLayer.addChild(bar, kBarLocalZ);
    // Must come before `setShareBarState`, which lifts the locate-me button only while the share
    // bar is visible.
    showOnly(Bar::Share);
    setShareBarState(false);
}

void BottomControls::useGoImagesOfLanguage() const {
    const std::string name = coreEngine().getLangId() == kChineseLanguageId ? "btn_go_cn" : "btn_go_en";
    goButton->setImages({name + "@2x.png", name + "@2x.png", name + "_off@2x.png"});
}

void BottomControls::refresh() const {
    const CoreEngine& engine = coreEngine();
    bool hasRoomForQuickPick = false;
    // Overview is tested first, so it wins even if the engine is in navigation mode as well.
    if (engine.isEnableOverViewMode()) {
        showOnly(Bar::Preview);
        locateMe_.setInset(0, kAboveOneButton);
        // A quotient of 2.1 shows as 3 minutes.
        const float minutes = std::ceil(engine.getNavigationTotalTime() / Data::kSecondsPerMinute);
        previewBar->setTimeLeft(saturatingCast<int>(minutes));
    } else if (engine.getMapMode() == EngineMapMode::Navigation) {
        showOnly(Bar::Recenter);
        locateMe_.setInset(0, kAboveBar);
    } else {
        showOnly(Bar::Share);
        setShareBarState(engine.isSharingModeEnabled());
        hasRoomForQuickPick = !engine.isSharingModeEnabled();
    }
    mapHost().setQuickPickViewVisible(hasRoomForQuickPick);
}

void BottomControls::showOnly(Bar bar) const {
    previewBar->setVisible(bar == Bar::Preview);
    goButton->setVisible(bar == Bar::Preview);
    recenterBar->setVisible(bar == Bar::Recenter);
    shareBar->setVisible(bar == Bar::Share);
}

void BottomControls::setShareBarState(bool hasPlace) const {
    using State = BottomShareMenu::State;
    const State withPlace = CoreEngine::hasCurrentLocation() ? State::Place : State::PlaceWithoutLocation;
    shareBar->setState(hasPlace ? withPlace : State::ShareListButton);
    // A tap during a trip also ends a selection, and must not put a share button over the trip's controls.
    if (shareBar->isVisible()) locateMe_.setInset(0, hasPlace ? kAboveShareButtons : kAboveOneButton);
}

void BottomControls::setPreviewAndGoEnabled(bool enabled) const {
    previewBar->setPreviewEnable(enabled);
    goButton->setEnabled(enabled);
}

}  // namespace LUM
