#pragma once

#include <string_view>
#include <vector>

#include "stage/controls/Menu.h"
#include "stage/text/Label.h"

// What the on-screen controls have in common.

namespace LUM {

/// The global z that lifts a control above the map.
constexpr float kControlZ = 1000;

constexpr const char* kBottomBarImage = "bottom_bar_white_50@2x.png";

/// An empty text for a control.
RefPtr<stage::Label> createControlLabel(std::string_view fontFile, float size, stage::Color color);

/// Keeps the label to one line of that width. The words that do not fit are left out.
void limitToOneLine(stage::Label& label, float width);

/// A menu whose items are placed from its parent's origin. It and they get the controls' global z.
RefPtr<stage::Menu> createControlMenu(const std::vector<RefPtr<stage::MenuItem>>& items);

/// The window's size, which also goes to the debug log.
stage::Size measureWindow();
/// Completes those lines of the log. All of the window is visible, so its origin is (0, 0).
void logWindowOrigin();

}  // namespace LUM
