/*
 * Sets up the navigation bar with two texts at fixed places, which the host fills later through
 * the setters. The labels exist only after `init`, so the setters must not be called before it.
 */
#include "mapview/controls/BottomRecenterMenu.h"

#include "mapview/controls/ControlStyle.h"
#include "mapview/controls/QELLabel.h"

namespace LUM {
namespace {

using namespace stage;

constexpr float kSideMargin = 20;
constexpr float kSubtitleSize = 12;
constexpr float kSubtitleTop = 20;

}  // namespace

bool BottomRecenterMenu::init() {
    buildBar(kControlZ, QELLabel::kMediumFont);
    setButtonText("RE-CENTER");
    button().setVisible(false);

    title_ = addText(QELLabel::kMediumFont, kTextSize, color::kBlack);
    title_->setPosition({kSideMargin, headingTop()});
    subtitle_ = addText(QELLabel::kBoldFont, kSubtitleSize, color::kGrey);
    subtitle_->setPosition({kSideMargin, kSubtitleTop});
    // Leaves the same margin on both sides: a window of 320 gives texts 280 wide.
    for (const auto& text : {title_, subtitle_}) limitToOneLine(*text, getContentSize().width - 2 * kSideMargin);
    return true;
}

}  // namespace LUM
