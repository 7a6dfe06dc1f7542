/*
 * Writes a link as the handler's schema, a question mark and the parameters encrypted by the host,
 * and reverses this for incoming links. A URL is first cut down to the path after the global
 * schema; its parameters are then decrypted, split into a map and handed to the handler with the
 * view's name. The handler must be set before either direction works.
 */
#include "navigation/share/ShareLocationManager.h"

#include <string_view>

#include "base/Log.h"
#include "navigation/HostServices.h"

namespace LUM {
namespace {

constexpr char kParamsMark = '?';
constexpr std::size_t kNotFound = std::string::npos;

}  // namespace

std::string ShareLocationManager::getSharingPath(const ShareInfo& info) const {
    if (!requireHandler()) return {};
    return deepLinkHandler_->getSchema() + kParamsMark + hostServices().encrypt(info.toParamString());
}

std::string ShareLocationManager::getSharingFullUrl(const std::string& prefix, const ShareInfo& info) const {
    return prefix + getSharingPath(info);
}

bool ShareLocationManager::handleSharingPath(const std::string& path) const {
    if (!requireHandler()) return false;
    const std::string cipherText = getParamString(path);
    if (cipherText.empty()) {
        logError("Ignored a share link: it has no parameters");
        return false;
    }
    // This runs before decryption, so it also fires for links that then cannot be decrypted or
    // that the handler refuses.
    if (onHandlingLink_) onHandlingLink_();

    const std::string plainText = hostServices().decrypt(cipherText);
    if (plainText.empty()) {
        logError("Ignored a share link: the host could not decrypt it");
        return false;
    }
    const ShareParams params = getParams(plainText);
    const std::string view = path.substr(0, path.find(kParamsMark));
    return deepLinkHandler_->handleDeepLink(view, params, paramValue(params, kShareTypeKey));
}

bool ShareLocationManager::handleSharingUrl(const std::string& url) const {
    if (!requireHandler()) return false;
    const std::string opening = deepLinkHandler_->getSchema() + kParamsMark;
    const std::size_t start = url.find(opening);
    if (start == kNotFound) {
        logError("Ignored a URL: it does not hold \"%s\"", opening.c_str());
        return false;
    }
    // In "app:wayfinding/overview?abc" the opening starts at 4, and skipping the 11 characters of
    // "wayfinding/" leaves "overview?abc".
    return handleSharingPath(url.substr(start + DeepLinkHandler::schemaPrefix().size()));
}

std::string ShareLocationManager::getParamString(const std::string& path) {
    const std::size_t mark = path.find(kParamsMark);
    return mark == kNotFound ? std::string() : path.substr(mark + 1);
}

ShareParams ShareLocationManager::getParams(const std::string& text) {
    ShareParams params;
    std::string_view rest = text;
    // It lives outside the loop so that a piece without "=" can reuse the previous value:
    // "a=1&b&c" gives a and b the value 1 and drops c.
    std::string_view value;
    while (true) {
        const std::size_t ampersand = rest.find('&');
        const std::string_view piece = rest.substr(0, ampersand);
        const std::size_t equals = piece.find('=');
        const bool hasValue = equals != kNotFound;
        const bool isLast = ampersand == kNotFound;

        if (hasValue) value = piece.substr(equals + 1);
        // When there is no "=", equals is npos and substr takes the whole piece as the key.
        if (hasValue || !isLast) params[std::string(piece.substr(0, equals))] = value;
        if (isLast) return params;
        rest.remove_prefix(ampersand + 1);
    }
}

bool ShareLocationManager::requireHandler() const {
    if (!deepLinkHandler_) logError("Share links need a deep-link handler");
    return deepLinkHandler_ != nullptr;
}

}  // namespace LUM
