// Share links and deep links as they arrive from outside: "wayfinding/overview?x=1&y=2&floorId=1&type=coordinate".
// The host's cipher is the identity here, so the parameters are the fuzzer's own; Base64 gets the same bytes.

#include <cstdint>
#include <string>

#include "Harness.h"
#include "base/Base64.h"
#include "base/Text.h"
#include "navigation/CoreEngine.h"
#include "navigation/share/MapViewDeepLinkHandler.h"
#include "navigation/share/ShareCoordinateInfo.h"
#include "navigation/share/SharePOIInfo.h"

namespace LUM::fuzz {
namespace {

void openWithEachView(const std::string& link) {
    for (const DeepLinkTargetView view :
         {DeepLinkTargetView::MapHome, DeepLinkTargetView::Overview, DeepLinkTargetView::NavigationView}) {
        MapViewDeepLinkHandler handler(view);
        ShareLocationManager manager;
        manager.setDeepLinkHandler(&handler);
        manager.handleSharingUrl(link);
        manager.handleSharingPath(link);
        manager.getSharingFullUrl(link, SharePOIInfo(link));
    }
}

/// A place that a link names is named again by the link that is written for it.
void checkCoordinatesRoundTrip(const ShareParams& params) {
    ShareCoordinateInfo place;
    if (!place.parseParam(params)) return;
    ShareCoordinateInfo again;
    const std::string written = place.toParamString();
    require(again.parseParam(ShareLocationManager::getParams(written)), "a written place can be read");
    require(again.getFloorId() == place.getFloorId(), "the floor survives a link");
    require(numberText(again.getX()) == numberText(place.getX()), "x survives a link");
    require(numberText(again.getY()) == numberText(place.getY()), "y survives a link");
}

void checkBase64(const std::string& bytes) {
    require(decodeBase64(encodeBase64(bytes)) == bytes, "Base64 gives back what it was given");
    if (const auto decoded = decodeBase64(bytes)) {
        require(decodeBase64(encodeBase64(*decoded)) == decoded, "Base64 gives back what it decoded");
    }
    Encryptor().decrypt(bytes);
}

}  // namespace
}  // namespace LUM::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace LUM;
    using namespace LUM::fuzz;
    const std::string link(textOf(data, size));

    coreEngine().handleSharingPath(link);
    openWithEachView(link);

    const ShareParams params = ShareLocationManager::getParams(ShareLocationManager::getParamString(link));
    checkCoordinatesRoundTrip(params);
    SharePOIInfo poi;
    poi.parseParam(params);
    checkBase64(link);
    return 0;
}
