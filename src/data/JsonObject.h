#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/JSONValueHelper.h"
#include "data/records/LocalizedText.h"

namespace LUM {

/// Reads an array of {"language_id", "content"}. The last text of a language counts.
Data::LocalizedText readLocalizedText(const rapidjson::Value& array);

/// A view of a JSON object's members as the kinds that our documents are made of. Any other value has no members.
class JsonObject {
public:
    JsonObject(const rapidjson::Value& value) : value_(value) {}

    const rapidjson::Value& member(std::string_view name) const { return Json::GetMember(value_, name); }

    int integer(std::string_view name, int fallback = 0) const { return Json::GetInt(member(name), fallback); }
    double number(std::string_view name, double fallback = 0) const { return Json::GetDouble(member(name), fallback); }
    float single(std::string_view name, float fallback = 0) const { return static_cast<float>(number(name, fallback)); }
    bool flag(std::string_view name, bool fallback = false) const { return Json::GetBool(member(name), fallback); }
    std::string text(std::string_view name, std::string fallback = {}) const {
        return Json::GetString(member(name), std::move(fallback));
    }
    Data::LocalizedText localized(std::string_view name) const { return readLocalizedText(member(name)); }

    rapidjson::Value::ConstArray elements(std::string_view name) const { return Json::GetElements(member(name)); }

    /// What `read` makes of each element of an array.
    template <typename Read>
    auto list(std::string_view name, Read read) const {
        const auto array = elements(name);
        std::vector<std::invoke_result_t<Read, const rapidjson::Value&>> items;
        items.reserve(array.Size());
        for (const rapidjson::Value& element : array) items.push_back(read(element));
        return items;
    }

    std::vector<int> integers(std::string_view name) const {
        return list(name, [](const rapidjson::Value& element) { return Json::GetInt(element, 0); });
    }
    std::vector<std::string> texts(std::string_view name) const {
        return list(name, [](const rapidjson::Value& element) { return Json::GetString(element, {}); });
    }

private:
    using Json = JSONValueHelper;

    const rapidjson::Value& value_;
};

}  // namespace LUM
