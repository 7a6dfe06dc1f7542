#pragma once

#include <string>

namespace LUM {

/// What the navigation engine asks of the host app and its device. This class itself does nothing.
class HostServices {
public:
    static constexpr float kDefaultContentScaleFactor = 2;

    virtual ~HostServices() = default;

    virtual void showLoading() {}
    virtual void dismissLoading() {}
    /// Shows the scene that waits for the venue data and then gives way to the map.
    virtual void startLoadingScene() {}

    virtual void setNoRouteBannerVisible(bool /*visible*/) {}
    virtual void setChangeEscalatorBannerVisible(bool /*visible*/) {}
    virtual void setRerouteBannerVisible(bool /*visible*/) {}

    // Ask the host to show the overview of a route to a place.
    virtual void showOverviewWithPOI(const std::string& /*poiId*/) {}
    virtual void showOverviewWithLocation(float /*x*/, float /*y*/, float /*floorId*/) {}
    virtual void showOverViewWithGiftBox(float /*x*/, float /*y*/, float /*floorId*/) {}

    // The host's cipher for share links. The empty text means failure.
    virtual std::string encrypt(const std::string& /*plainText*/) { return {}; }
    virtual std::string decrypt(const std::string& /*cipherText*/) { return {}; }

    virtual void debugLog(const std::string& /*line*/) {}
    virtual void vibrate(float /*seconds*/) {}
    /// Pixels of a floor image per point of the scene.
    virtual float contentScaleFactor() { return kDefaultContentScaleFactor; }
};

/// The services that are plugged in, or silent ones.
HostServices& hostServices();

/// Not owned; null unplugs.
void setHostServices(HostServices* services);

}  // namespace LUM
