/*
 * Checks the two sources of text, the translations stored with a venue and the host's own strings.
 * Both go through callbacks that the manager asks at each lookup, so it needs no notice when the
 * language changes. Each test builds its own manager and shares nothing with the others.
 */
#include <gmock/gmock.h>

#include "data/LocalizationManager.h"

namespace LUM::test {
namespace {

using namespace testing;

TEST(LocalizationManager, VenueTextsFollowTheLanguageWithoutFallback) {
    const Data::LocalizedText exit{{1, "Exit"}, {2, "Sortie"}};
    LocalizationManager manager;
    // Until a source is set, language 1 applies.
    EXPECT_EQ(manager.getServerLocalizedString(exit), "Exit");

    int languageId = 2;
    // The variable is captured by reference, so the assignment below takes effect without setting
    // the source again.
    manager.setLanguageIdSource([&] { return languageId; });
    EXPECT_EQ(manager.getServerLocalizedString(exit), "Sortie");
    languageId = 3;
    // A missing translation yields no text, not that of another language.
    EXPECT_EQ(manager.getServerLocalizedString(exit), "");
}

TEST(LocalizationManager, TheHostIsAskedEveryTime) {
    LocalizationManager manager;
    EXPECT_EQ(manager.getLocalizedString("KEY"), "");

    int calls = 0;
    // The counter makes each answer different; a cached one would return KEY1 twice.
    manager.setHostTextSource([&](const std::string& key) { return key + std::to_string(++calls); });
    EXPECT_EQ(manager.getLocalizedString("KEY"), "KEY1");
    EXPECT_EQ(manager.getLocalizedString("KEY"), "KEY2");
}

TEST(LocalizationManager, ReplacesOnlyTheFirstOccurrence) {
    const struct {
        const char* from;
        bool found;
        const char* result;
    } cases[] = {{"%s", true, "X to %s"}, {"%d", false, "%s to %s"}, {"", true, "X%s to %s"}};
    for (const auto& [from, found, result] : cases) {
        // Set anew in each round because replaceString edits its argument in place.
        std::string text = "%s to %s";
        EXPECT_EQ(LocalizationManager::replaceString(text, from, "X"), found);
        EXPECT_EQ(text, result);
    }
}

TEST(LocalizationManager, EachLanguageCodeGetsOneTable) {
    LocalizationManager manager;
    for (const char* code : {"fr", "fr", ""}) manager.setLanguage(code);
    EXPECT_EQ(manager.getLanguage(), "");
    EXPECT_EQ(manager.getDefaultLanguage(), "en");
    // "en" has a table although it was never set, and setting "fr" twice adds one table.
    EXPECT_THAT(manager.stringTables(), ElementsAre(Key("en"), Key("fr")));
}

}  // namespace
}  // namespace LUM::test
