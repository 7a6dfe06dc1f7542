/*
 * Supplies what all kinds of shared place have in common: the localized message, and the parameter
 * text, which ends with the type that the subclass returns.
 */
#include "navigation/share/ShareInfo.h"

#include "data/LocalizationManager.h"

namespace LUM {

std::string ShareInfo::getShareMessage() const {
    return LocalizationManager::getInstance()->getLocalizedString("QELMAP_SHARE_TEXT");
}

std::string ShareInfo::joinParams(std::initializer_list<std::pair<const char*, std::string>> params) const {
    std::string text;
    for (const auto& [key, value] : params) text.append(key).append("=").append(value).append("&");
    return text + kShareTypeKey + '=' + getShareType();
}

}  // namespace LUM
