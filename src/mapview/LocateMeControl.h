#pragma once

#include "mapview/controls/LocateMeButton.h"
#include "stage/controls/Menu.h"

namespace LUM {

/// The locate-me button and the menu that takes its taps.
///
///   browse  --tap-->  follow me  <--tap-->  follow me, heading up
class LocateMeControl {
public:
    explicit LocateMeControl(stage::Node& controlLayer);

    LocateMeButton& button() const { return *button_; }
    void setVisible(bool visible) const { button_->setVisible(visible); }

    /// Points from the usual place toward the right and the top.
    void setInset(float dx, float dy) const;

    /// Shows the image for the engine's mode.
    void refresh() const;
    void onPressed() const;

private:
    RefPtr<LocateMeButton> button_ = LocateMeButton::create();
    RefPtr<stage::Menu> menu_;
};

}  // namespace LUM
