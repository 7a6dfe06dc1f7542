#pragma once

#include "mapview/LocateMeControl.h"
#include "mapview/controls/BottomPreviewMenu.h"
#include "mapview/controls/BottomRecenterMenu.h"
#include "mapview/controls/BottomShareMenu.h"
#include "stage/controls/SpriteMenuItem.h"

namespace LUM {

/// What lies along the bottom of the window. One bar shows at a time, and the locate-me button keeps clear of it.
class BottomControls {
public:
    explicit BottomControls(const LocateMeControl& locateMe) : locateMe_(locateMe) {}

    /// Replaces any that were built before. It shows the share-list button only.
    void build(stage::Node& controlLayer);

    /// Shows the bar for the engine's mode, and tells the host whether its quick-pick view has room.
    void refresh() const;

    /// What the share bar offers: a selected place, or only the share-list button. Whether it shows is the mode's to
    /// say, in `refresh`.
    void setShareBarState(bool hasPlace) const;
    void setPreviewAndGoEnabled(bool enabled) const;
    void useGoImagesOfLanguage() const;

    RefPtr<BottomPreviewMenu> previewBar;
    RefPtr<BottomRecenterMenu> recenterBar;
    RefPtr<BottomShareMenu> shareBar;
    RefPtr<stage::SpriteMenuItem> goButton;
    RefPtr<stage::Menu> goMenu;

private:
    enum class Bar { Preview, Recenter, Share };

    void showOnly(Bar bar) const;

    const LocateMeControl& locateMe_;
};

}  // namespace LUM
