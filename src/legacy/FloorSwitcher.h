#pragma once

#include <functional>
#include <vector>

#include "data/records/Map.h"
#include "stage/controls/Menu.h"
#include "stage/controls/ToggleMenuItem.h"

namespace LUM::legacy {

/// A column of floor buttons in the bottom right corner, the first floor lowest. Each is tagged with its index.
class FloorSwitcher : public stage::Menu {
public:
    using Handler = std::function<void(stage::Node* sender, int floorIndex)>;

    /// A single floor gets no button.
    void setFloors(const std::vector<Data::Map>& floors, const Handler& onPress);
    /// An index without a button turns them all off.
    void highlight(int floorIndex);
    void setBottomInset(float points);

    const std::vector<RefPtr<stage::ToggleMenuItem>>& buttons() const { return buttons_; }

private:
    void place();

    std::vector<RefPtr<stage::ToggleMenuItem>> buttons_;
    float bottomInset_ = 0;
};

}  // namespace LUM::legacy
