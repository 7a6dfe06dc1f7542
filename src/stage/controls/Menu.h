#pragma once

#include <vector>

#include "stage/controls/Alignment.h"
#include "stage/controls/MenuItem.h"
#include "stage/scene/Layer.h"

namespace stage {

/// Takes the touches for the items among its children, one finger at a time, and swallows them. The finger may slide
/// from item to item; the one that it is lifted from is activated. A new menu has its corner at the window's centre.
class Menu : public Layer {
public:
    static RefPtr<Menu> create(const std::vector<RefPtr<MenuItem>>& items = {});

    bool init() override;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    void alignItemsHorizontally(float spacing = kDefaultSpacing) { alignInRow(getChildren(), spacing); }
    void alignItemsVertically(float spacing = kDefaultSpacing) { alignInColumn(getChildren(), spacing); }

private:
    /// The front-most item that can be pressed there.
    MenuItem* itemAt(Vec2 windowPoint) const;
    void select(MenuItem* item);

    bool press(const Touch& touch);
    void lift(const Touch& touch);
    void letGo();

    bool enabled_ = true;
    bool tracking_ = false;
    RefPtr<MenuItem> selected_;
};

}  // namespace stage
