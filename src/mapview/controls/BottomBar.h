#pragma once

#include <string_view>

#include "stage/controls/LabelMenuItem.h"
#include "stage/controls/Menu.h"

namespace LUM {

/// A white bar along the bottom of the window, with a heading, a line below it and a text button on the right.
class BottomBar : public stage::Node {
protected:
    static constexpr float kTextSize = 14;
    static constexpr stage::Color kButtonColor{111, 179, 129};

    /// Gives the bar its size, its background and its button, which has no text yet.
    void buildBar(float backgroundZ, std::string_view buttonFont);
    /// An empty text that is placed by its top left.
    RefPtr<stage::Label> addText(std::string_view fontFile, float size, stage::Color color);
    /// The y of the heading's top.
    float headingTop() const;

    stage::LabelMenuItem& button() const { return *button_; }
    stage::Menu& buttonMenu() const { return *buttonMenu_; }
    /// Also moves the button, whose margin goes with its width.
    void setButtonText(std::string_view text);

private:
    RefPtr<stage::LabelMenuItem> button_;
    RefPtr<stage::Menu> buttonMenu_;
};

}  // namespace LUM
