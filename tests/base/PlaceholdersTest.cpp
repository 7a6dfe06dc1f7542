/*
 * Compares filled format strings with the expected text and counts the errors logged on the way.
 * Formats that can be filled must log nothing; a format with a placeholder that cannot be filled
 * keeps it verbatim and logs once.
 */
#include <limits>

#include <gmock/gmock.h>

#include "base/Placeholders.h"
#include "support/LogRecorder.h"

namespace LUM::test {
namespace {

TEST(Placeholders, AreFilledWithEitherKindOfValue) {
    const LogRecorder log;
    // Explicit positions leave the running position alone: in "%2$s %d" the %d still takes the
    // first value, 7. Width and precision count characters, not bytes, so "%.1s" keeps one whole
    // Chinese character.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"no placeholder", "no placeholder"},
        {"%d, %s, %i", "7, 大堂, -12"},
        {"%@ %ld %llu", "7 大堂 -12"},
        {"%3$d %2$s %1$s %1$02d", "-12 大堂 7 07"},
        {"%2$s %d", "大堂 7"},
        {"%d%% %%d", "7% %d"},
        {"[%3d][%-4s][%05d]", "[  7][大堂  ][-0012]"},
        {"[%+d][%.1s][%6.3d]", "[+7][大][  -012]"},
        {"[%-03d]", "[7  ]"},
    };
    for (const auto& [format, text] : cases) EXPECT_EQ(fillPlaceholders(format, {7, "大堂", -12}), text) << format;
    EXPECT_EQ(fillPlaceholders("%d", {std::numeric_limits<std::int64_t>::min()}), "-9223372036854775808");
    // An inserted value is not scanned again, so its own "%s" survives.
    EXPECT_EQ(fillPlaceholders("%s %s", {"%s", 1}), "%s 1");
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST(Placeholders, ThatCannotBeFilledStayAsWrittenAndAreLogged) {
    // 18446744073709551617 is 2^64 + 1; a position that wrapped would become 1 and wrongly pick
    // the 7.
    const std::pair<const char*, const char*> cases[] = {
        {"%s %s %s", "7 %s %s"},
        {"%n %hhn %d", "%n %hhn 7"},
        {"%p %x %f %*d", "%p %x %f %*d"},
        {"%0$d %2$d %$d", "%0$d %2$d %$d"},
        {"%18446744073709551617$d", "%18446744073709551617$d"},
        {"%2000000000d %.2000000000d", "%2000000000d %.2000000000d"},
        {"100% sure", "100% sure"},
        {"%d%", "7%"},
        {"%1$", "%1$"},
    };
    for (const auto& [format, text] : cases) {
        // A fresh recorder for each format shows that two unfilled placeholders in one text still
        // make a single error.
        const LogRecorder log;
        EXPECT_EQ(fillPlaceholders(format, {7}), text);
        EXPECT_THAT(log.errors(), testing::SizeIs(1)) << format;
    }
}

}  // namespace
}  // namespace LUM::test
