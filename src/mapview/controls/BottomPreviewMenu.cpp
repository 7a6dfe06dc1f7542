/*
 * Lays out the route overview bar and steps through the sub-paths held by the engine. The list is
 * not copied: each use asks the engine again, and the bar remembers just an index into it. Paging
 * changes the index, then `setUiFromCurrentOverviewIndex` derives the arrows and the counter from
 * it, with `setState` choosing which controls show. The texts are cut to the room left by the
 * buttons, so they are measured again whenever the wording may have changed.
 */
#include "mapview/controls/BottomPreviewMenu.h"

#include <algorithm>
#include <cstdint>

#include "base/Log.h"
#include "base/Placeholders.h"
#include "mapview/controls/ControlStyle.h"
#include "mapview/controls/QELLabel.h"
#include "navigation/CoreEngine.h"
#include "navigation/Texts.h"

namespace LUM {
namespace {

using namespace stage;

constexpr float kBackgroundZ = 905;
constexpr float kIconMargin = 10;  ///< On either side.
constexpr float kStepsFromRight = 50;
constexpr float kCounterY = 15;
constexpr Color kDisabledColor{216, 216, 216};

constexpr const char* kQuickIcon = "icon_preview_quick@2x.png";
constexpr const char* kLiftIcon = "icon_preview_lift@2x.png";

const CoreEngine::Routes& steps() {
    return coreEngine().getOverviewSubPathList();
}

const PathResult& stepAt(std::size_t index) {
    // The list can change while the index stays, so an index past its end yields the empty route
    // instead of reading outside the list.
    return index < steps().size() ? steps()[index] : PathResult::NONE;
}

std::optional<int> floorOf(const PathResult& step) {
    // A step belongs to the floor of its first node; a step without nodes, or whose first node has
    // no `current`, has no floor.
    if (step.empty() || !step.nodes.front().current) return std::nullopt;
    return step.nodes.front().current->getMapId();
}

RefPtr<SpriteMenuItem> createArrow(const char* image, const char* disabledImage) {
    return SpriteMenuItem::createWithImages({image, {}, disabledImage});
}

}  // namespace

bool BottomPreviewMenu::init() {
    // The order of these calls matters: `buildBar` sets the size that the rest is placed by, the
    // step controls are aligned to the suggestion text, and `showFixedTexts` and `setState` use
    // the controls of both.
    buildBar(kBackgroundZ, QELLabel::kBoldFont);
    logWindowOrigin();
    addIconAndTexts();
    addStepControls();
    showFixedTexts();
    setState(State::Overview);
    // Nothing is redrawn here. Emptying the value makes the next `setTimeLeft` go through, even
    // with the same number of minutes, and that call fetches the texts anew.
    languageChange_ = Notifications::observe(CoreEngine::kLanguageChanged, [this] { shownMinutes_.reset(); });
    return true;
}

void BottomPreviewMenu::addIconAndTexts() {
    icon_ = Sprite::create(kQuickIcon);
    const Size iconSize = icon_->getContentSize();
    icon_->setAnchorPoint(anchor::kBottomLeft);
    icon_->setPosition({kIconMargin, (getContentSize().height - iconSize.height) / 2});
    icon_->setGlobalZOrder(kControlZ);
    addChild(icon_);

    const float left = iconSize.width + 2 * kIconMargin;
    suggestion_ = addText(QELLabel::kBoldFont, kTextSize, color::kGrey);
    suggestion_->setPosition({left, headingTop()});
    // A first limit, up to the bar's right edge. It also gives the label its height, by which the
    // time and the step controls are placed; `showFixedTexts` narrows it later.
    limitToOneLine(*suggestion_, getContentSize().width - left);
    time_ = addText(QELLabel::kMediumFont, kTextSize, color::kBlack);
    time_->setPosition({left, headingTop() - suggestion_->getContentSize().height});
}

void BottomPreviewMenu::addStepControls() {
    const float x = getContentSize().width - kStepsFromRight;

    previous_ = createArrow("btn_route_step_previous@2x.png", "btn_route_step_previous_off@2x.png");
    next_ = createArrow("btn_route_step_next@2x.png", "btn_route_step_next_off@2x.png");
    const auto separator = SpriteMenuItem::createWithImages({"btn_route_middle_stroke@2x.png"});
    stepMenu_ = createControlMenu({previous_, separator, next_});
    stepMenu_->setPosition({x, headingTop() - suggestion_->getContentSize().height / 2});
    stepMenu_->alignItemsHorizontally();
    addChild(stepMenu_);

    counter_ = createControlLabel(QELLabel::kMediumFont, kTextSize, color::kGrey);
    counter_->setPosition({x, kCounterY});
    addChild(counter_);
}

void BottomPreviewMenu::showFixedTexts() {
    suggestion_->setString(hostText("QELMAP_OVERVIEW_PATH_SUGGESTION"));
    setButtonText(hostText("QELMAP_OVERVIEW_PREVIEW"));

    // The arrow's box is relative to its menu, so the menu's x is added before comparing it with
    // the button's. The smaller x wins whichever of the two is visible, so switching state needs
    // no new layout.
    const float controlsLeft =
        std::min(button().getBoundingBox().x, stepMenu_->getPosition().x + previous_->getBoundingBox().x);
    // The width is what lies between the text's left and the controls: controls from x 250 and a
    // text at 60 leave 190.
    for (const auto& text : {suggestion_, time_}) limitToOneLine(*text, controlsLeft - text->getPosition().x);
}

void BottomPreviewMenu::setState(State state) {
    const bool isOverview = state == State::Overview;
    // Relies on the step previews having consecutive numbers. A value outside the enum is neither
    // overview nor preview, which leaves both menus visible and the arrows as they were.
    const bool isStepPreview = state >= State::PreviousOnly && state <= State::NoArrows;
    buttonMenu().setVisible(!isStepPreview);
    stepMenu_->setVisible(!isOverview);
    counter_->setVisible(!isOverview);

    if (isOverview) showBestPathMode();
    if (isStepPreview) {
        const bool both = state == State::PreviousAndNext;
        enableArrows(both || state == State::PreviousOnly, both || state == State::NextOnly);
    }
}

void BottomPreviewMenu::enableArrows(bool previous, bool next) {
    previous_->setEnabled(previous);
    next_->setEnabled(next);
}

void BottomPreviewMenu::showBestPathMode() {
    const bool byLift = coreEngine().getCurrentBestPathMode() == BestPathMode::LiftOnly;
    setIcon(byLift ? kLiftIcon : kQuickIcon);
    logDebug("%s", byLift ? "BestPathMode_Quickest" : "BestPathMode_Lift");
}

void BottomPreviewMenu::setTimeLeft(int minutes) {
    // Stores the new value and compares the old one in one go. An empty optional equals no number,
    // so the first call and the first after a language change always continue.
    if (std::exchange(shownMinutes_, minutes) == minutes) return;
    time_->setString(fillPlaceholders(hostText(minutes < 2 ? "QELMAP_MIN" : "QELMAP_MINS"), {minutes}));
    showFixedTexts();
}

void BottomPreviewMenu::setPreviewEnable(bool enabled) {
    button().getLabel().setTextColor(enabled ? kButtonColor : kDisabledColor);
    button().setEnabled(enabled);
}

void BottomPreviewMenu::resetFromCurrentState() {
    stepIndex_ = 0;
    setUiFromCurrentOverviewIndex();
    // Must follow the line above, which shows the first step with the next arrow enabled; a lone
    // step has nowhere to go.
    if (steps().size() == 1) setState(State::NoArrows);
    // `setState` refreshes the icon just for the overview, so it is done here for the step
    // previews.
    showBestPathMode();
}

void BottomPreviewMenu::setUiFromCurrentOverviewIndex() {
    // Counted from 1 for the reader: index 2 of 3 steps shows as 3 and 3, and enables just the
    // previous arrow.
    const auto number = static_cast<std::int64_t>(stepIndex_) + 1;
    const auto count = static_cast<std::int64_t>(steps().size());
    if (number == 1) {
        setState(State::NextOnly);
    } else {
        setState(number == count ? State::PreviousOnly : State::PreviousAndNext);
    }
    counter_->setString(fillPlaceholders(hostText("QELMAP_NAV_PATH_SUGGESTION_FRACTION"), {number, count}));
}

void BottomPreviewMenu::showNextStep() {
    // Adding to the index, rather than taking 1 from the size, keeps an empty list from wrapping
    // round to a huge unsigned number.
    if (stepIndex_ + 1 >= steps().size()) return;
    ++stepIndex_;
    setUiFromCurrentOverviewIndex();
}

void BottomPreviewMenu::showPreviousStep() {
    if (steps().empty() || stepIndex_ == 0) return;
    --stepIndex_;
    setUiFromCurrentOverviewIndex();
}

void BottomPreviewMenu::setCurrentStateByMapId(int mapId) {
    for (std::size_t index = 0; index < steps().size(); ++index) {
        // No break, so the last match wins: with floors 1, 2, 1, asking for 1 gives index 2. Steps
        // without a floor never match, and with no match the index stays.
        if (floorOf(steps()[index]) == mapId) stepIndex_ = index;
    }
    setUiFromCurrentOverviewIndex();
}

int BottomPreviewMenu::getCurrentStepMapId() const {
    return floorOf(stepAt(stepIndex_)).value_or(kNoFloor);
}

int BottomPreviewMenu::getLastStepMapId() const {
    // The check for an empty list must come first, because `back()` on one is undefined.
    return steps().empty() ? kNoFloor : floorOf(steps().back()).value_or(kNoFloor);
}

PathResult BottomPreviewMenu::getCurrentStepPathResult() const {
    return stepAt(stepIndex_);
}

}  // namespace LUM
