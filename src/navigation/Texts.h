/*
 * Looks up display texts through the shared LocalizationManager: hostText by key, venueText from
 * the translations that a piece of venue data carries, and two shorthands that fix the key.
 */
#pragma once

#include <string>

#include "data/LocalizationManager.h"

// Texts in the user's language.

namespace LUM {

inline std::string hostText(const std::string& key) {
    return LocalizationManager::getInstance()->getLocalizedString(key);
}

inline std::string venueText(const Data::LocalizedText& texts) {
    return LocalizationManager::getInstance()->getServerLocalizedString(texts);
}

inline std::string giftBoxText() {
    return hostText("QELMAP_COUPON_GIFT_BOX");
}

inline std::string droppedPinText() {
    return hostText("QELMAP_SHARE_DROPPED_PIN");
}

}  // namespace LUM
