#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "data/records/Map.h"
#include "stage/controls/Button.h"
#include "stage/controls/ScrollView.h"
#include "stage/draw/Sprite.h"

namespace LUM {

/// A column with a button for each floor, the first at the bottom. With more than seven floors it scrolls.
class FloorMenu : public stage::Node {
public:
    static RefPtr<FloorMenu> create() { return stage::create<FloorMenu>(); }

    /// Replaces the list and its markers, and selects the first floor.
    void setupScrollMenu(const std::vector<Data::Map>& floors);
    /// A newly selected floor is scrolled into view. An index without a floor selects none.
    void setSelectedIndex(int index);
    /// The sender's tag is the floor's index. The selected floor takes no clicks.
    void setButtonClickListener(stage::Callback listener);

    /// Marks the floors on which the engine's route starts and ends.
    void setStartEndAnimation();
    // Of the last route that was marked. The end is the last floor that is not a static map.
    std::optional<int> getRouteStartFloorId() const { return routeStartFloorId_; }
    std::optional<int> getRouteEndFloorId() const { return routeEndFloorId_; }

    const std::vector<RefPtr<stage::Button>>& getFloorButtons() const { return buttons_; }

    // Each is null while there is none.
    stage::ScrollView* getScrollView() const { return scrollView_; }
    void setScrollView(RefPtr<stage::ScrollView> view) { scrollView_ = std::move(view); }
    stage::Sprite* getStartPoint() const { return startPoint_; }
    void setStartPoint(RefPtr<stage::Sprite> marker) { startPoint_ = std::move(marker); }
    stage::Sprite* getEndPoint() const { return endPoint_; }
    void setEndPoint(RefPtr<stage::Sprite> marker) { endPoint_ = std::move(marker); }

private:
    void scrollIntoView(const stage::Button& button);

    void removeMarkers();
    void addMarkers();
    std::optional<std::size_t> rowOf(std::optional<int> floorId) const;
    RefPtr<stage::Sprite> addMarker(const char* image, std::size_t row, float rise = 0);

    std::vector<Data::Map> floors_;
    std::vector<RefPtr<stage::Button>> buttons_;
    stage::Callback onClick_;
    RefPtr<stage::ScrollView> scrollView_;

    RefPtr<stage::Sprite> startPoint_;
    RefPtr<stage::Sprite> endPoint_;
    std::optional<int> routeStartFloorId_;
    std::optional<int> routeEndFloorId_;
};

}  // namespace LUM
