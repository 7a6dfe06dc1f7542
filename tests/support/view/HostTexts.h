/*
 * Installs a text source that looks a key up in a small table of English and Chinese pairs.
 * Placeholders such as %s come back unfilled, so filling them is left to the code that asked.
 */
#pragma once

#include <map>
#include <string>

#include "data/LocalizationManager.h"
#include "navigation/CoreEngine.h"

namespace LUM::test {

/// Has the host answer with real English and Chinese, so that pictures show texts of an honest length.
inline void useRealHostTexts() {
    LocalizationManager::getInstance()->setHostTextSource([](const std::string& key) {
        // Static, so the table is built once, at the first lookup, and kept for later ones.
        static const std::map<std::string, std::pair<std::string, std::string>> texts = {
            {"QELMAP_OVERVIEW_PATH_SUGGESTION", {"Suggested route", "推荐路线"}},
            {"QELMAP_OVERVIEW_PREVIEW", {"Preview", "预览"}},
            {"QELMAP_MIN", {"%s min", "%s 分钟"}},
            {"QELMAP_MINS", {"%s mins", "%s 分钟"}},
            {"QELMAP_NAV_PATH_SUGGESTION_FRACTION", {"%d / %d", "%d / %d"}},
            {"QELMAP_NAV_DESTINATION_ARRIVED", {"You have arrived", "已到达目的地"}},
            {"QELMAP_SHARE_DROPPED_PIN", {"Dropped pin", "已放置的图钉"}},
            {"QELMAP_SWITCH_FLOOR_BACK", {"To %s", "前往 %s"}},
            {"QELMAP_MAP_COUPON_REMAINING", {"Time left", "剩余时间"}},
            {"QELMAP_MAP_COUPON_COMING_SOON", {"Coming soon", "即将开始"}},
        };
        const auto found = texts.find(key);
        // An unlisted key is its own text, so a missing entry shows up in a picture by name.
        if (found == texts.end()) return key;
        // The language is read at each lookup, so a switch takes effect with the next text asked
        // for. For QELMAP_PREVIEW, language 2 gives "预览" and others "Preview".
        return coreEngine().getLangId() == 2 ? found->second.second : found->second.first;
    });
}

}  // namespace LUM::test
