#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "stage/controls/Menu.h"

namespace LUM {

/// A column of titled buttons, the first on top, centred on the control's origin.
class SegmentedControl : public stage::Node {
public:
    /// The sender is the control.
    using Callback = std::function<void(stage::Node* sender, int index)>;

    static RefPtr<SegmentedControl> create() { return stage::create<SegmentedControl>(); }

    bool init() override;

    /// Replaces the buttons.
    void setTitles(const std::vector<std::string>& titles);
    void setCallback(Callback callback) { callback_ = std::move(callback); }

private:
    RefPtr<stage::Menu> menu_;
    Callback callback_;
};

}  // namespace LUM
