#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include <rapidjson/document.h>

#include "base/Numbers.h"

namespace LUM {

/// Typed readers that never fail: a value of another kind, or a missing member, reads as `fallback`.
/// They are inline because a large venue calls them millions of times.
class JSONValueHelper {
public:
    using Value = rapidjson::Value;

    // A number written as an integer keeps its low bits. Any other is cut toward zero and saturates.
    static int GetInt(const Value& value, int fallback) { return integer(value, fallback); }
    static unsigned GetUint(const Value& value, unsigned fallback) { return integer(value, fallback); }
    static std::int64_t GetInt64(const Value& value, std::int64_t fallback) { return integer(value, fallback); }
    static std::uint64_t GetUint64(const Value& value, std::uint64_t fallback) { return integer(value, fallback); }

    static double GetDouble(const Value& value, double fallback) {
        return value.IsNumber() ? value.GetDouble() : fallback;
    }
    static bool GetBool(const Value& value, bool fallback) { return value.IsBool() ? value.GetBool() : fallback; }
    /// Up to the first NUL.
    static std::string GetString(const Value& value, std::string fallback) {
        if (value.IsString()) return value.GetString();
        return fallback;
    }

    /// The first member of that name. A null value stands in when there is none, or `object` is no object.
    static const Value& GetMember(const Value& object, std::string_view name) {
        if (!object.IsObject()) return kNull;
        for (const auto& member : object.GetObject()) {
            if (std::string_view(member.name.GetString(), member.name.GetStringLength()) == name) return member.value;
        }
        return kNull;
    }

    /// None when `value` is no array.
    static Value::ConstArray GetElements(const Value& value) {
        return (value.IsArray() ? value : kEmptyArray).GetArray();
    }

    static int GetJSONObjIntField(const Value& object, std::string_view name, int fallback) {
        return GetInt(GetMember(object, name), fallback);
    }
    static unsigned GetJSONObjUintField(const Value& object, std::string_view name, unsigned fallback) {
        return GetUint(GetMember(object, name), fallback);
    }
    static std::int64_t GetJSONObjInt64Field(const Value& object, std::string_view name, std::int64_t fallback) {
        return GetInt64(GetMember(object, name), fallback);
    }
    static std::uint64_t GetJSONObjUint64Field(const Value& object, std::string_view name, std::uint64_t fallback) {
        return GetUint64(GetMember(object, name), fallback);
    }
    static double GetJSONObjDoubleField(const Value& object, std::string_view name, double fallback) {
        return GetDouble(GetMember(object, name), fallback);
    }
    static bool GetJSONObjBoolField(const Value& object, std::string_view name, bool fallback) {
        return GetBool(GetMember(object, name), fallback);
    }
    static std::string GetJSONObjStringField(const Value& object, std::string_view name, std::string fallback) {
        return GetString(GetMember(object, name), std::move(fallback));
    }

private:
    template <typename Integer>
    static Integer integer(const Value& value, Integer fallback) {
        if (value.IsInt64()) return static_cast<Integer>(value.GetInt64());
        if (value.IsUint64()) return static_cast<Integer>(value.GetUint64());
        return value.IsNumber() ? saturatingCast<Integer>(value.GetDouble()) : fallback;
    }

    static inline const Value kNull{};
    static inline const Value kEmptyArray{rapidjson::kArrayType};
};

}  // namespace LUM
