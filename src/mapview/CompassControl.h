#pragma once

#include "mapview/camera/GestureNode.h"
#include "stage/controls/Button.h"

namespace LUM {

/// The compass button. It turns the map back to north or, while navigating, switches heading-up mode.
class CompassControl {
public:
    CompassControl(stage::Node& controlLayer, GestureNode& camera);

    stage::Button& button() const { return *button_; }

    /// Points from the usual place toward the left and the bottom. The button glides there.
    void setInset(float right, float top) const;
    /// Turns the needle with the map, and picks the image for the mode.
    void showRotation(float mapDegrees) const;

    /// Showing it also calls off its fade. It never shows unless the host allows the compass.
    void setVisible(bool visible) const;

private:
    void onPressed() const;

    GestureNode& camera_;
    RefPtr<stage::Button> button_;
};

}  // namespace LUM
