#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mapview/controls/Grids.h"
#include "stage/controls/Alignment.h"
#include "stage/controls/MenuItem.h"
#include "stage/scene/Camera.h"
#include "stage/scene/Layer.h"
#include "stage/text/Label.h"

namespace LUM {

/// Segments of which one is selected. An indicator slides to it, over the backgrounds and under the titles. The finger
/// may slide from segment to segment; lifting it calls the callback of the last one, with the menu as sender.
class QELSlideMenu : public stage::Layer {
public:
    /// They become plain children: they are no segments and take no touches.
    using Items = std::vector<RefPtr<stage::MenuItem>>;
    /// A segment's background and title, or nothing.
    using SegmentNodes = std::vector<RefPtr<stage::Node>>;

    static RefPtr<QELSlideMenu> create(const Items& items = {}) { return createWithArray(items); }
    static RefPtr<QELSlideMenu> createWithItem(const RefPtr<stage::MenuItem>& item) { return createWithArray({item}); }
    static RefPtr<QELSlideMenu> createWithItems(const RefPtr<stage::MenuItem>& first, Items rest);
    static RefPtr<QELSlideMenu> createWithArray(const Items& items);

    bool init() override { return initWithArray({}); }
    bool initWithArray(const Items& items);

    /// Adds a segment. The background takes its touches.
    void addMenu(const RefPtr<stage::Label>& title, const RefPtr<stage::Node>& background, stage::Callback callback);
    /// Sets the indicator. An earlier one stays where it is.
    void setForegroundImage(const RefPtr<stage::Node>& indicator);
    /// They show from the next change of selection.
    void setTitleColor(stage::Color selected, stage::Color normal);
    /// Calls no callback. An index without a segment changes nothing.
    void setSelectedIndex(int index);

    SegmentNodes getItemForIndex(int index) const;
    /// Of every segment under the finger, seen through `camera`, the front-most first. `callback` gets the front-most
    /// segment's, the one that a touch selects, and is left alone without one.
    SegmentNodes getItemForTouch(const stage::Touch& touch, const stage::Camera& camera,
                                 stage::Callback& callback) const;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    using Layer::addChild;
    void addChild(const RefPtr<stage::Node>& child, int localZ, int tag);
    void addChild(const RefPtr<stage::Node>& child, int localZ, std::string name);
    /// The menu draws nothing itself, so this has no effect.
    void setOpacityModifyRGB(bool /*modifies*/) {}
    bool isOpacityModifyRGB() const { return false; }
    std::string getDescription() const;

    // These place all the children.

    void alignItemsVertically() { stage::alignInColumn(getChildren()); }
    void alignItemsVerticallyWithPadding(float gap) { stage::alignInColumn(getChildren(), gap); }
    void alignItemsHorizontally() { stage::alignInRow(getChildren()); }
    void alignItemsHorizontallyWithPadding(float gap) { stage::alignInRow(getChildren(), gap); }
    /// A count is the number of columns in one row.
    void alignItemsInColumnsWithArray(const std::vector<int>& counts) { fillRows(getChildren(), counts); }
    /// A count is the number of rows in one column.
    void alignItemsInRowsWithArray(const std::vector<int>& counts) { fillColumns(getChildren(), counts); }
    /// The counts end at a 0, if there is one.
    template <typename... Counts>
    void alignItemsInColumns(Counts... counts) {
        alignItemsInColumnsWithArray(upToZero({counts...}));
    }
    template <typename... Counts>
    void alignItemsInRows(Counts... counts) {
        alignItemsInRowsWithArray(upToZero({counts...}));
    }

protected:
    void onExit() override;

private:
    struct Segment {
        RefPtr<stage::Node> background;
        RefPtr<stage::Label> title;
        stage::Callback callback;
    };

    static std::vector<int> upToZero(std::vector<int> counts);

    bool hasSegment(int index) const { return index >= 0 && static_cast<std::size_t>(index) < segments_.size(); }
    /// The visible segments under a point, the front-most first.
    std::vector<int> segmentsAt(stage::Vec2 windowPoint, const stage::Camera& camera) const;
    /// Of the scene that the menu is in: the one through which its touches come.
    std::optional<stage::Camera> dispatchingCamera() const;
    /// Slides the indicator to the segment and colours its title; both grow or shrink to `scale`.
    void select(int index, float scale);

    bool onTouchBegan(const stage::Touch& touch);
    void onTouchMoved(const stage::Touch& touch);
    void onTouchEnded();
    void onTouchCancelled();

    std::vector<Segment> segments_;
    RefPtr<stage::Node> indicator_;
    stage::Color selectedTitleColor_ = stage::color::kBlack;
    stage::Color normalTitleColor_ = stage::color::kBlack;

    bool enabled_ = true;
    bool tracking_ = false;
    std::optional<stage::Camera> selectedWithCamera_;  ///< While tracking, that through which the touch began.
    std::optional<int> selected_;
    stage::Callback currentCallback_;  ///< Of the segment that was touched last.
};

}  // namespace LUM
