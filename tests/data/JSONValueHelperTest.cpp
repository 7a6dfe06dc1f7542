/*
 * Reads fields of small JSON objects through the typed getters and checks when the value, a
 * converted value or the caller's default comes back. Numbers convert between widths, but no other
 * kind of value turns into a number or a flag. A name selects just its first exact match, and a
 * member of the wrong kind gives the default like a missing one.
 */
#include <climits>
#include <cstdint>

#include <gtest/gtest.h>

#include "data/JSONValueHelper.h"

namespace LUM::test {
namespace {

using Json = JSONValueHelper;

rapidjson::Document parsed(const char* text) {
    rapidjson::Document document;
    EXPECT_FALSE(document.Parse(text).HasParseError()) << text;
    return document;
}

TEST(JSONValueHelper, IntegersWrapAndOtherNumbersSaturate) {
    // Integers keep their low bits: 4294967297 is 2^32 + 1 and becomes 1 in 32 bits. Numbers
    // written with a fraction or exponent are clamped instead, so -12.9 gives -12 when signed and
    // 0 when unsigned. The 5 in the last rows is the default.
    const struct {
        const char* json;
        int asInt;
        unsigned asUint;
        std::int64_t asInt64;
        std::uint64_t asUint64;
    } cases[] = {
        {"7", 7, 7, 7, 7},
        {"-1", -1, UINT_MAX, -1, UINT64_MAX},
        {"2147483648", INT_MIN, 2147483648, 2147483648, 2147483648},
        {"4294967297", 1, 1, 4294967297, 4294967297},
        {"18446744073709551615", -1, UINT_MAX, -1, UINT64_MAX},
        {"1e3", 1000, 1000, 1000, 1000},
        {"-12.9", -12, 0, -12, 0},
        {"1e30", INT_MAX, UINT_MAX, INT64_MAX, UINT64_MAX},
        {"-9e308", INT_MIN, 0, INT64_MIN, 0},
        {R"("12")", 5, 5, 5, 5},
        {"true", 5, 5, 5, 5},
    };
    for (const auto& [json, asInt, asUint, asInt64, asUint64] : cases) {
        SCOPED_TRACE(json);
        const auto object = parsed((R"({"n":)" + std::string(json) + "}").c_str());
        EXPECT_EQ(Json::GetJSONObjIntField(object, "n", 5), asInt);
        EXPECT_EQ(Json::GetJSONObjUintField(object, "n", 5), asUint);
        EXPECT_EQ(Json::GetJSONObjInt64Field(object, "n", 5), asInt64);
        EXPECT_EQ(Json::GetJSONObjUint64Field(object, "n", 5), asUint64);
    }
}

TEST(JSONValueHelper, OnlyTheFirstMemberWithTheExactNameCounts) {
    const struct {
        const char* json;
        int id;
    } cases[] = {
        {R"({"id":1,"id":2})", 1},
        {R"({"id":null,"id":2})", -1},
        {R"({"ID":1,"ids":2,"i":3,"id\u0000":4})", -1},
        {R"(["id",1])", -1},
        {R"("id")", -1},
    };
    for (const auto& [json, id] : cases) EXPECT_EQ(Json::GetJSONObjIntField(parsed(json), "id", -1), id) << json;
}

TEST(JSONValueHelper, KindsAreNeverConverted) {
    const auto object = parsed(R"({"zero":0,"no":false,"text":"3\u0000cut"})");
    // The number 0 is not taken for false, so the default comes back.
    EXPECT_TRUE(Json::GetJSONObjBoolField(object, "zero", true));
    EXPECT_FALSE(Json::GetJSONObjBoolField(object, "no", true));
    EXPECT_EQ(Json::GetJSONObjDoubleField(object, "zero", 9), 0);
    EXPECT_EQ(Json::GetJSONObjDoubleField(object, "text", 9), 9);
    EXPECT_EQ(Json::GetJSONObjStringField(object, "zero", "none"), "none");
    // The text ends at the embedded NUL.
    EXPECT_EQ(Json::GetJSONObjStringField(object, "text", "none"), "3");
}

}  // namespace
}  // namespace LUM::test
