#pragma once

#include <string>

#include "navigation/share/DeepLinkHandler.h"

namespace LUM {

enum class DeepLinkTargetView { MapHome = 0, Overview = 1, NavigationView = 2 };

class MapViewDeepLinkHandler : public DeepLinkHandler {
public:
    explicit MapViewDeepLinkHandler(DeepLinkTargetView targetView) : targetView_(targetView) {}

    /// The view's name.
    std::string getSubSchema() const;
    std::string getSchema() const override { return schemaPrefix() + getSubSchema(); }

    bool isVaildDeepLink(const std::string& path) const { return path == getSubSchema(); }
    bool handleDeepLink(const std::string& path, const ShareParams& params, const std::string& type) override;

    /// Asks the host for the overview of the route to the link's place. A link that names none is logged and gives
    /// false.
    static bool jumpToOverView(const ShareParams& params, const std::string& type);

    // Links to these views carry nothing to act on.
    static void jumpToNavigationView(const ShareParams& /*params*/, const std::string& /*type*/) {}
    static void jumpToMapHome(const ShareParams& /*params*/, const std::string& /*type*/) {}

private:
    DeepLinkTargetView targetView_;
};

}  // namespace LUM
