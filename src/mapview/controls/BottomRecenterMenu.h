#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "mapview/controls/BottomBar.h"

namespace LUM {

/// The bar that is shown while navigating: a title over a subtitle. Its RE-CENTER item is always hidden.
class BottomRecenterMenu : public BottomBar {
public:
    static RefPtr<BottomRecenterMenu> create() { return stage::create<BottomRecenterMenu>(); }

    bool init() override;

    const std::string& getTitle() const { return title_->getString(); }
    void setTitle(std::string_view text) { title_->setString(text); }
    const std::string& getSubtitle() const { return subtitle_->getString(); }
    void setSubtitle(std::string_view text) { subtitle_->setString(text); }

    void setRecenterButtonCallback(stage::Callback callback) { button().setCallback(std::move(callback)); }
    /// Switches the menu around the item, not the item.
    void setRecenterVisible(bool visible) { buttonMenu().setVisible(visible); }
    stage::MenuItem& getRecenterItem() const { return button(); }

private:
    RefPtr<stage::Label> title_;
    RefPtr<stage::Label> subtitle_;
};

}  // namespace LUM
