#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "data/records/LocalizedText.h"

namespace LUM {

/// The source of every text that the user sees: the host's own by key, and the venue's by the current language.
/// Nothing is cached, and no language stands in for a missing one.
class LocalizationManager {
public:
    using HostTextSource = std::function<std::string(const std::string& key)>;
    using LanguageIdSource = std::function<int()>;
    using StringTable = std::map<std::string, std::string>;

    static LocalizationManager* getInstance();

    LocalizationManager();

    /// Without one, every key gives the empty text.
    void setHostTextSource(HostTextSource source) { hostText_ = std::move(source); }
    /// Without one, the language id is 1.
    void setLanguageIdSource(LanguageIdSource source) { languageId_ = std::move(source); }

    std::string getLocalizedString(const std::string& key) const;
    std::string getServerLocalizedString(const Data::LocalizedText& texts) const;

    /// Replaces the first `from` in `text`; false when there is none.
    static bool replaceString(std::string& text, const std::string& from, const std::string& to);

    // Language codes and their tables. They have no bearing on the lookups above.
    void setLanguage(const std::string& code);
    void setDefaultLanguage(const std::string& code);
    const std::string& getLanguage() const { return language_; }
    const std::string& getDefaultLanguage() const { return defaultLanguage_; }
    void loadTableNamedIfNeeded(const std::string& name);
    const std::map<std::string, StringTable>& stringTables() const { return stringTables_; }

private:
    HostTextSource hostText_;
    LanguageIdSource languageId_;
    std::map<std::string, StringTable> stringTables_;
    std::string language_;
    std::string defaultLanguage_;
};

}  // namespace LUM
