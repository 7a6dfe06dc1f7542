#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "base/Notifications.h"
#include "mapview/controls/BottomBar.h"
#include "route/PathResult.h"
#include "stage/controls/SpriteMenuItem.h"
#include "stage/draw/Sprite.h"

namespace LUM {

/// The bar of the route overview. It pages through the engine's overview sub-paths, one step for each stay on a floor.
/// It keeps only the step's index; what the buttons do is up to their callbacks.
///
///     | (icon) Suggested route    Preview |        | (icon) Suggested route    < | >  |
///     |        3 mins                     |        |        3 mins             1 / 2  |
class BottomPreviewMenu : public BottomBar {
public:
    /// The numbers are the host's. All but the first are step previews, named after the arrows that are enabled.
    enum class State : int { Overview = 0, PreviousOnly = 1, PreviousAndNext = 2, NextOnly = 3, NoArrows = 4 };

    static constexpr int kNoFloor = -1;

    static RefPtr<BottomPreviewMenu> create() { return stage::create<BottomPreviewMenu>(); }

    bool init() override;

    /// An unknown state shows the Preview button and the step controls.
    void setState(State state);
    /// After a change of language it also renews the other texts.
    void setTimeLeft(int minutes);
    void setIcon(std::string_view imageName) { icon_->setImage(imageName); }
    void setPreviewEnable(bool enabled);

    void setPreviewButtonCallback(stage::Callback callback) { button().setCallback(std::move(callback)); }
    void setLeftArrowButtonCallback(stage::Callback callback) { previous_->setCallback(std::move(callback)); }
    void setRightArrowButtonCallback(stage::Callback callback) { next_->setCallback(std::move(callback)); }

    /// Goes to the first step.
    void resetFromCurrentState();
    void setUiFromCurrentOverviewIndex();
    void showNextStep();
    void showPreviousStep();
    /// Goes to the last step on that floor, if there is one.
    void setCurrentStateByMapId(int mapId);

    // Without such a step these give `kNoFloor` or the empty route.
    int getCurrentStepMapId() const;
    int getLastStepMapId() const;
    PathResult getCurrentStepPathResult() const;

    stage::MenuItem& getPreviewItem() const { return button(); }
    stage::MenuItem& getPreviousItem() const { return *previous_; }
    stage::MenuItem& getNextItem() const { return *next_; }

private:
    void addIconAndTexts();
    void addStepControls();
    void showFixedTexts();
    void showBestPathMode();
    void enableArrows(bool previous, bool next);

    RefPtr<stage::Sprite> icon_;
    RefPtr<stage::Label> suggestion_;
    RefPtr<stage::Label> time_;
    RefPtr<stage::Menu> stepMenu_;
    RefPtr<stage::SpriteMenuItem> previous_;
    RefPtr<stage::SpriteMenuItem> next_;
    RefPtr<stage::Label> counter_;

    std::size_t stepIndex_ = 0;
    std::optional<int> shownMinutes_;  ///< Empty while the texts are out of date.
    Notifications::Subscription languageChange_;
};

}  // namespace LUM
