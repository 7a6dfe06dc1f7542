#pragma once

#include "stage/controls/Callback.h"
#include "stage/scene/Node.h"

namespace stage {

/// Something to press in a `Menu`. Its children are its looks.
class MenuItem : public Node {
public:
    explicit MenuItem(Callback callback = {});

    void setCallback(Callback callback) { callback_ = std::move(callback); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Whether a finger is on it.
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);

    /// Does what a tap does. A disabled item does nothing.
    virtual void activate();

    /// Carries over to the looks, present and future.
    void setGlobalZOrder(float z) override;

protected:
    /// Adds a look with its bottom left at the item's.
    void addLook(const RefPtr<Node>& look);

    /// The item has been enabled, disabled, selected or let go.
    virtual void showState() {}

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace stage
