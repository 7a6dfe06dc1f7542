/*
 * Collects the string entries of a localized array by language id; an entry whose content is not a
 * string is skipped.
 */
#include "data/JsonObject.h"

namespace LUM {

Data::LocalizedText readLocalizedText(const rapidjson::Value& array) {
    Data::LocalizedText texts;
    for (const JsonObject entry : JSONValueHelper::GetElements(array)) {
        const rapidjson::Value& content = entry.member("content");
        if (content.IsString()) texts[entry.integer("language_id")] = content.GetString();
    }
    return texts;
}

}  // namespace LUM
