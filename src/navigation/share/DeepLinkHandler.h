#pragma once

#include <string>

#include "navigation/share/ShareParams.h"

namespace LUM {

/// Opens the links to one view of the map.
///
///     wayfinding/overview?<encrypted parameters>
///     '--------'           global schema
///                '------'  path: the view's name
///     '-----------------'  schema
class DeepLinkHandler {
public:
    static std::string getGlobalSchema() { return "wayfinding"; }
    /// What stands before the view's name in every schema.
    static std::string schemaPrefix() { return getGlobalSchema() + '/'; }

    virtual ~DeepLinkHandler() = default;

    virtual std::string getSchema() const = 0;
    /// True when the link was taken.
    virtual bool handleDeepLink(const std::string& path, const ShareParams& params, const std::string& type) = 0;
};

}  // namespace LUM
