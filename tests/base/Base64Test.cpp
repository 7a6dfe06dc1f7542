/*
 * Checks Base64 in both directions from one table, then feeds the decoder texts it must turn down
 * with nullopt.
 */
#include <gtest/gtest.h>

#include "base/Base64.h"

namespace LUM::test {
namespace {

TEST(Base64, EncodesAndDecodesBytesOfEveryLength) {
    const struct {
        std::string bytes;
        const char* text;
    } cases[] = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {std::string("\xfb\xff\xbf\0", 4), "+/+/AA=="},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(encodeBase64(bytes), text);
        EXPECT_EQ(decodeBase64(text), bytes);
    }
    // Padding may be left out: three characters without the closing "=" still decode to two bytes.
    EXPECT_EQ(decodeBase64("Zm8"), "fo");
}

TEST(Base64, RefusesOtherTexts) {
    for (const char* text : {"Z", "Zm9vY===", "Zg==Zg==", "Zm 9", "Zm9\xff"})
        EXPECT_EQ(decodeBase64(text), std::nullopt) << text;
}

}  // namespace
}  // namespace LUM::test
