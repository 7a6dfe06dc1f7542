/*
 * Checks how a text becomes glyphs, lines and pixels, from the choice of font to the finished
 * image. The helpers lay a string out at one fixed size and reduce the result to something easy to
 * compare: the glyph ids in visual order, or the wrapped lines as one string. The loaded fonts are
 * shared by the whole process, so a test has to load the ones it needs before it measures
 * anything.
 */
#include <limits>

#include <gmock/gmock.h>

#include "stage/services/Files.h"
#include "stage/text/LineBreaking.h"
#include "stage/text/Rasterising.h"
#include "stage/text/TextLayout.h"
#include "support/LogRecorder.h"
#include "support/stage/TempFolder.h"
#include "support/stage/TestFonts.h"

namespace stage {
namespace {

using namespace LUM::test;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr float kSize = 10;

TextLayout laidOut(std::string_view text, Size dimensions = {}) {
    return layOutText(text, {"", kSize, dimensions});
}

std::vector<std::uint32_t> glyphIds(std::string_view text) {
    std::vector<std::uint32_t> ids;
    for (const auto& glyph : laidOut(text).glyphs) ids.push_back(glyph.id);
    return ids;
}

/// With "|" after each line.
std::u32string wrapped(const std::u32string& text, float width) {
    const auto glyphs = shapeText(text, fonts().startingWith(""), kSize);
    // A line is a range of glyphs, not of characters, so its ends are turned into positions in the
    // text. An end past the last glyph stands for the end of the text.
    const auto characterAt = [&](std::size_t i) { return i < glyphs.size() ? glyphs[i].character : text.size(); };
    std::u32string result;
    for (const TextLine& line : breakLines(text, glyphs, width)) {
        result += text.substr(characterAt(line.begin), characterAt(line.end) - characterAt(line.begin)) + U"|";
    }
    return result;
}

TEST(Fonts, EachCharacterComesFromTheFirstFontThatHasIt) {
    loadTestFonts();
    const auto families = [](const char* fontName) {
        std::vector<std::string> names;
        for (const auto& glyph : layOutText("A店", {fontName}).glyphs) names.push_back(glyph.font->family());
        return names;
    };
    const char* chinese = "WenQuanYi Micro Hei";
    // Helvetica provides neither character, so the usual order holds and the Chinese font only
    // fills in what Roboto lacks. Asked for by name, the Chinese font comes first and serves both.
    EXPECT_THAT(families("Helvetica"), ElementsAre("Roboto", chinese));
    EXPECT_THAT(families(chinese), ElementsAre(chinese, chinese));
}

TEST(Fonts, AFileThatCannotBeUsedIsOneErrorAndTheOthersServe) {
    const TempFolder folder;
    // Begins as a real font does, unlike the file of plain text.
    const std::string truncated = readFile(kLatinFont).value().substr(0, 2000);
    for (const std::string& path : {folder.path() + "missing.ttf", folder.path(), folder.write("empty.ttf", ""),
                                    folder.write("text.ttf", "no font"), folder.write("cut.ttf", truncated)}) {
        // A new recorder for each file, so that the single error must come from this load.
        const LogRecorder log;
        fonts().load({path, kLatinFont});
        EXPECT_EQ(laidOut("Lift").glyphs.size(), 4U) << path;
        EXPECT_THAT(log.errors(), ElementsAre(HasSubstr(path)));
    }
}

TEST(Fonts, ALayoutOutlivesTheReplacementOfItsFonts) {
    loadTestFonts();
    const TextLayout layout = laidOut("Lift");
    // The glyphs of the layout still refer to the earlier font, which has to stay alive for them.
    fonts().load({kChineseFont});
    EXPECT_TRUE(rasteriseText(layout, color::kBlack, {}, 1));
}

TEST(LineBreaking, FollowsUnicodeAndBreaksWordsOnlyWhenItMust) {
    loadTestFonts();
    // A digit is 5.6 wide, a space 2.5, and a Chinese character 10.
    const struct {
        std::u32string text;
        // Zero sets no limit.
        float width;
        std::u32string lines;
    } cases[] = {
        {U"11 22 33", 0, U"11 22 33|"},
        {U"11 22 33", 26, U"11 22|33|"},
        {U"11     22", 12, U"11|22|"},
        {U"11 22\u00A033", 26, U"11|22\u00A033|"},
        {U"1 2222222 3", 23, U"1|2222|222|3|"},
        {U"123", 1, U"1|2|3|"},
        {U"x\u0301x\u0301", 1, U"x\u0301|x\u0301|"},
        {U"1\n\n2\r\n3\n", 0, U"1||2|3|"},
        {U"香港国际机场", 41, U"香港国际|机场|"},
        {U"香港国际。机场", 41, U"香港国|际。机场|"},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(wrapped(text, width), lines);
}

TEST(TextLayout, FreeSidesFollowTheTextAndLinesAreEquallyHighInAnyScript) {
    loadTestFonts();
    EXPECT_EQ(laidOut("").size, (Size{0, 0}));
    EXPECT_EQ(laidOut("", {80, 0}).size, (Size{80, 0}));
    EXPECT_EQ(laidOut("Lift").size.height, 12);
    EXPECT_EQ(laidOut("机场").size, (Size{20, 12}));
    EXPECT_EQ(laidOut("i\n机场").size, (Size{20, 24}));
    // Two characters of 10 fit into 25, so six of them need three lines of 12. A height that is
    // given stays, even if the lines need more.
    EXPECT_EQ(laidOut("香港国际机场", {25, 0}).size, (Size{25, 36}));
    EXPECT_EQ(laidOut("香港国际机场", {25, 5}).size, (Size{25, 5}));

    const Size measured = laidOut("Food Court West").size;
    // A text must fit into its own measured width. Rounding that down would wrap the last word.
    EXPECT_EQ(laidOut("Food Court West", {measured.width, 0}).size, measured);
}

TEST(TextLayout, BadBytesAndControlCharactersSpoilOnlyThemselves) {
    loadTestFonts();
    // \xFF never occurs in UTF-8, and \xE5 begins a sequence that the text cuts short.
    EXPECT_EQ(glyphIds("a\xFF z\xE5"), glyphIds("a\uFFFD z\uFFFD"));
    // The length keeps the null character and the letter after it, which a bare literal would
    // lose.
    EXPECT_EQ(glyphIds(std::string("a\tb\0c", 5)), glyphIds("a b c"));
}

TEST(TextLayout, RightToLeftWordsAreTurnedRoundButNumbersAreNot) {
    loadTestFonts();
    // Neither font has Hebrew, so its letters show as the same sign as this private character.
    EXPECT_EQ(glyphIds("אב 12!"), glyphIds("!12 \U000F0000\U000F0000"));
    // The Hebrew stretch is reversed as a whole, its comma and space included, while a and b keep
    // their places.
    EXPECT_EQ(glyphIds("a א, בג b"), glyphIds("a \U000F0000\U000F0000 ,\U000F0000 b"));
}

TEST(TextLayout, TheGenerousSizeIsNeverTooSmall) {
    loadTestFonts();
    for (const char* text : {"WWWWWWWW", "a\nb\n\nc", "i WWW i WWW i WWW", "香港国际机场"}) {
        for (const float width : {0.0F, 1.0F, 15.0F, 29.0F, 500.0F}) {
            const Size real = laidOut(text, {width, 0}).size;
            const Size generous = generousTextSize(text, {"", kSize, {width, 0}});
            EXPECT_GE(generous.width, real.width) << text << width;
            EXPECT_GE(generous.height, real.height) << text << width;
        }
    }
}

TEST(Rasterising, EnormousTextsAreCutToATextureThatFits) {
    loadTestFonts();
    const std::string endless(1'000'000, 'W');
    const float huge = std::numeric_limits<float>::infinity();
    // An endless line, endlessly many lines, an endless glyph size, an endless box with its text
    // at the far side, and a box whose sizes make no sense.
    const struct {
        std::string text;
        TextFormat format;
    } cases[] = {
        {endless, {"", 20}},
        {endless, {"", 20, {30, 0}}},
        {"WWWW", {"", huge}},
        {"W", {"", 20, {huge, huge}, HorizontalAlignment::Right}},
        {"W", {"", 20, {-5, std::nanf("")}}},
    };
    for (const auto& [text, format] : cases) {
        const auto result = rasteriseText(layOutText(text, format), color::kBlack, {color::kWhite, 1}, 3);
        ASSERT_TRUE(result);
        EXPECT_LE(std::max(result->image.width, result->image.height), kMaxTextImagePixels);
        // An image of the right size could still have missed the text, so some ink must be in it.
        EXPECT_THAT(result->image.pixels, testing::Contains(kOpaque));
    }
}

TEST(Rasterising, NoInkGivesNoImage) {
    loadTestFonts();
    EXPECT_FALSE(rasteriseText(laidOut("\u00A0"), color::kBlack, {}, 1));
    for (const float size : {0.0F, -4.0F, std::nanf("")}) {
        EXPECT_FALSE(rasteriseText(layOutText("W", {"", size}), color::kBlack, {}, 1));
    }
}

}  // namespace
}  // namespace stage
