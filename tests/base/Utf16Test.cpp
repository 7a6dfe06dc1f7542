#include <gtest/gtest.h>

#include "base/Utf16.h"

namespace LUM {
namespace {

std::string toUtf8(std::u16string_view utf16) {
    std::string utf8;
    appendAsUtf8(utf16, utf8);
    return utf8;
}

TEST(Utf16, CarriesEveryLengthOfCharacterBothWays) {
    EXPECT_EQ(toUtf16("aé中😀"), u"aé中😀");
    EXPECT_EQ(toUtf8(u"aé中😀"), "aé中😀");
    EXPECT_EQ(toUtf8(u"plain"), "plain");
}

TEST(Utf16, ReplacesWhatIsInvalid) {
    // A stray continuation, a cut character, an overlong NUL, a surrogate, and two beyond the last code point.
    for (const char* bad : {"\x80", "\xE4\xB8", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF\x80\x80\x80"}) {
        EXPECT_EQ(toUtf16(std::string("<") + bad + ">"), u"<\uFFFD>");
    }
    EXPECT_EQ(toUtf8(std::u16string{0xDE00, 0xD83D, u'x', 0xD83D}), "\uFFFD\uFFFDx\uFFFD");
}

}  // namespace
}  // namespace LUM
