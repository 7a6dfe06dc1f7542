#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "stage/controls/Menu.h"
#include "stage/controls/SpriteMenuItem.h"
#include "stage/text/Label.h"

namespace LUM {

/// Either the floating share-list button, or a bar for the selected place.
///
///                         (navigate)
///     +---------------------(share)--+
///     | Name of the place            |
class BottomShareMenu : public stage::Node {
public:
    enum class State : int {
        ShareListButton = 0,
        Place = 1,
        PlaceWithoutLocation = 2,  ///< The navigate button is grey, though it still takes taps.
        NameOnly = 3,
    };

    static RefPtr<BottomShareMenu> create() { return stage::create<BottomShareMenu>(); }

    bool init() override;

    /// An unknown state shows nothing.
    void setState(State state);
    const std::string& getDisplayName() const { return name_->getString(); }
    void setDisplayName(std::string_view name) { name_->setString(name); }

    void setGoShareListButtonCallback(stage::Callback callback) { shareList_->setCallback(std::move(callback)); }
    void setShareButtonCallback(stage::Callback callback) { share_->setCallback(std::move(callback)); }
    void setNavigateButtonCallback(stage::Callback callback) { navigate_->setCallback(std::move(callback)); }

    stage::MenuItem& getShareListItem() const { return *shareList_; }
    stage::MenuItem& getShareItem() const { return *share_; }
    stage::MenuItem& getNavigateItem() const { return *navigate_; }

private:
    void addShareListButton(float windowWidth);
    void addBar(float windowWidth);

    RefPtr<stage::Menu> shareListMenu_;
    RefPtr<stage::SpriteMenuItem> shareList_;
    RefPtr<stage::Menu> barMenu_;
    RefPtr<stage::SpriteMenuItem> share_;
    RefPtr<stage::SpriteMenuItem> navigate_;
    RefPtr<stage::Label> name_;
};

}  // namespace LUM
