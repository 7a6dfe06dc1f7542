#pragma once

#include <string>

namespace LUM {

/// What the map view asks of the host app. This class itself does nothing.
class MapHost {
public:
    virtual ~MapHost() = default;

    virtual void showShareList() {}
    virtual void setQuickPickViewVisible(bool /*visible*/) {}
    virtual void setOverViewTitle(const std::string& /*title*/) {}
    virtual void onFloorChange(int /*floorIndex*/) {}
    virtual void didGiftboxPress(const std::string& /*giftBoxId*/, bool /*isNear*/, int /*status*/) {}

    /// Whether the images packaged with the app are the latest, and so beat what has been downloaded.
    virtual bool isBundleDataLatest() { return false; }
};

/// The host that is plugged in, or a silent one.
MapHost& mapHost();

/// Not owned; null unplugs.
void setMapHost(MapHost* host);

}  // namespace LUM
