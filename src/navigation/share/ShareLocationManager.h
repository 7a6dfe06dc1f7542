#pragma once

#include <functional>
#include <string>
#include <utility>

#include "navigation/share/DeepLinkHandler.h"
#include "navigation/share/Encryptor.h"
#include "navigation/share/ShareInfo.h"
#include "navigation/share/ShareParams.h"

namespace LUM {

/// Writes share links and takes them apart. A link's parameters say where someone is, so they are never logged.
class ShareLocationManager {
public:
    /// `onHandlingLink` is called for each incoming link that has parameters, before it is read.
    explicit ShareLocationManager(std::function<void()> onHandlingLink = {})
        : onHandlingLink_(std::move(onHandlingLink)) {}

    // Neither is owned. Without a handler no link is written or opened.
    void setEncryptor(Encryptor* encryptor) { encryptor_ = encryptor; }
    void setDeepLinkHandler(DeepLinkHandler* handler) { deepLinkHandler_ = handler; }
    Encryptor* encryptor() const { return encryptor_; }

    /// "wayfinding/overview?" and the encrypted parameters.
    std::string getSharingPath(const ShareInfo& info) const;
    std::string getSharingFullUrl(const std::string& prefix, const ShareInfo& info) const;

    /// Opens a link that comes without its global schema: "overview?...". True when the handler took it.
    bool handleSharingPath(const std::string& path) const;
    /// Opens a link as `getSharingPath` or `getSharingFullUrl` wrote it.
    bool handleSharingUrl(const std::string& url) const;

    /// All that follows the first "?".
    static std::string getParamString(const std::string& path);

    /// Splits "a=1&b=2". The last value of a key counts. A piece without "=" takes the value of the piece before it,
    /// or is dropped if it is the last.
    static ShareParams getParams(const std::string& text);

private:
    bool requireHandler() const;

    std::function<void()> onHandlingLink_;
    Encryptor* encryptor_ = nullptr;
    DeepLinkHandler* deepLinkHandler_ = nullptr;
};

}  // namespace LUM
