#pragma once

#include <cstddef>
#include <vector>

#include "stage/controls/MenuItem.h"

namespace stage {

/// Shows one of several items, at first the first. A tap moves on to the next and then calls the toggle's callback;
/// those of the items are not called.
class ToggleMenuItem : public MenuItem {
public:
    using Choices = std::vector<RefPtr<MenuItem>>;

    /// Null without choices.
    static RefPtr<ToggleMenuItem> create(Choices choices, Callback callback = {});

    ToggleMenuItem(Choices choices, Callback callback);
    bool init() override;

    std::size_t getSelectedIndex() const { return index_; }
    /// An index without a choice changes nothing.
    void setSelectedIndex(std::size_t index);

    void activate() override;

protected:
    void showState() override;

private:
    Choices choices_;
    std::size_t index_ = 0;
};

}  // namespace stage
