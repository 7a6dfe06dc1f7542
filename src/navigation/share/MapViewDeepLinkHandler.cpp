/*
 * Opens links to one map view by checking the path against the handler's view and then switching
 * on that view. For the overview, the link's type selects how the parameters are parsed; the
 * destination is then reported to analytics and the host is asked to show it. A failed parse stops
 * before either of them hears of the link.
 */
#include "navigation/share/MapViewDeepLinkHandler.h"

#include "base/Log.h"
#include "base/Text.h"
#include "data/DataManager.h"
#include "navigation/Analytics.h"
#include "navigation/HostServices.h"
#include "navigation/share/ShareCoordinateInfo.h"
#include "navigation/share/SharePOIInfo.h"
#include "route/Vertex.h"

namespace LUM {
namespace {

void reportDestination(Point position, AnalyticsParameters parameters) {
    parameters["Dest_x"] = numberText(position.x);
    parameters["Dest_y"] = numberText(position.y);
    parameters["Method"] = "Shared_link";
    analytics().logEvent("Wayrex > Select Dest", parameters);
}

bool openPoi(const ShareParams& params) {
    SharePOIInfo info;
    if (!info.parseParam(params)) {
        logError("Ignored a share link: it lacks the id of its point of interest");
        return false;
    }
    // The host hears of an unknown id too: a link may start the app, and so arrive before the venue.
    const Data::POI* poi = venueData().findPoi(leadingInt(info.getPoiId()));
    // The id is read as a number only for the venue lookup. When that finds nothing, analytics
    // gets a default point on no floor, and the host still gets the id's text.
    reportDestination(poi ? Point(poi->getX(), poi->getY()) : Point(),
                      {{"Destination", info.getPoiId()}, {"Dest_level", poi ? poi->getMapId() : kNoFloor}});
    hostServices().showOverviewWithPOI(info.getPoiId());
    return true;
}

bool openPosition(const ShareParams& params) {
    ShareCoordinateInfo info;
    if (!info.parseParam(params)) {
        logError("Ignored a share link: its coordinates are missing or unusable");
        return false;
    }
    reportDestination({info.getX(), info.getY()}, {{"Dest_level", std::to_string(info.getFloorId())}});
    // A float holds every whole number exactly up to 16,777,216, so floor ids within that range
    // reach the host unchanged.
    hostServices().showOverviewWithLocation(info.getX(), info.getY(), static_cast<float>(info.getFloorId()));
    return true;
}

}  // namespace

std::string MapViewDeepLinkHandler::getSubSchema() const {
    switch (targetView_) {
        case DeepLinkTargetView::Overview: return "overview";
        case DeepLinkTargetView::NavigationView: return "navigationview";
        default: return "maphome";
    }
}

bool MapViewDeepLinkHandler::handleDeepLink(const std::string& path, const ShareParams& params,
                                            const std::string& type) {
    // The match is exact: "overview" passes, but "wayfinding/overview" does not, so the global
    // schema must be cut off beforehand.
    if (!isVaildDeepLink(path)) {
        logError("Ignored a link: its path is not \"%s\"", getSubSchema().c_str());
        return false;
    }
    switch (targetView_) {
        case DeepLinkTargetView::Overview: return jumpToOverView(params, type);
        case DeepLinkTargetView::NavigationView: jumpToNavigationView(params, type); return true;
        case DeepLinkTargetView::MapHome: jumpToMapHome(params, type); return true;
    }
    return false;
}

bool MapViewDeepLinkHandler::jumpToOverView(const ShareParams& params, const std::string& type) {
    // Every type but "poi", a missing one included, is read as coordinates and fails there if x, y
    // or floorId is absent.
    return type == SharePOIInfo::kType ? openPoi(params) : openPosition(params);
}

}  // namespace LUM
