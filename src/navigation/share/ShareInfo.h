#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "navigation/share/ShareParams.h"

namespace LUM {

/// The place that a share link names.
class ShareInfo {
public:
    virtual ~ShareInfo() = default;

    /// Takes the place from a link's parameters. False, and nothing changes, when they name none.
    virtual bool parseParam(const ShareParams& params) = 0;
    /// Such as "poiId=42&type=poi". Nothing is escaped.
    virtual std::string toParamString() const = 0;
    virtual std::string getShareType() const = 0;
    /// What the host sends along with the link.
    virtual std::string getShareMessage() const;

protected:
    /// The parameters in the given order, and the type last.
    std::string joinParams(std::initializer_list<std::pair<const char*, std::string>> params) const;
};

}  // namespace LUM
