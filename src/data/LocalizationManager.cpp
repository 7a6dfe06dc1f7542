/*
 * Hands each lookup to a source that the host plugs in: one turns a key into text, the other tells
 * which language id to pick from a venue text. Language codes take a path of their own, which
 * stores the code and sees to it that a table of that name exists.
 */
#include "data/LocalizationManager.h"

#include "base/Immortal.h"

namespace LUM {
namespace {

constexpr int kInitialLanguageId = 1;
constexpr const char* kInitialLanguageCode = "en";

}  // namespace

LocalizationManager* LocalizationManager::getInstance() {
    static Immortal<LocalizationManager> instance;
    return instance.get();
}

LocalizationManager::LocalizationManager() {
    setLanguage(kInitialLanguageCode);
    setDefaultLanguage(kInitialLanguageCode);
}

std::string LocalizationManager::getLocalizedString(const std::string& key) const {
    return hostText_ ? hostText_(key) : "";
}

std::string LocalizationManager::getServerLocalizedString(const Data::LocalizedText& texts) const {
    return Data::textIn(texts, languageId_ ? languageId_() : kInitialLanguageId);
}

bool LocalizationManager::replaceString(std::string& text, const std::string& from, const std::string& to) {
    // An empty `from` is found at 0, so that `to` is put in front and the result is true.
    const std::size_t start = text.find(from);
    if (start == std::string::npos) return false;
    text.replace(start, from.size(), to);
    return true;
}

void LocalizationManager::setLanguage(const std::string& code) {
    language_ = code;
    loadTableNamedIfNeeded(code);
}

void LocalizationManager::setDefaultLanguage(const std::string& code) {
    defaultLanguage_ = code;
    loadTableNamedIfNeeded(code);
}

void LocalizationManager::loadTableNamedIfNeeded(const std::string& name) {
    // try_emplace leaves an existing table as it is, so the constructor's second call with the
    // same code adds nothing.
    if (!name.empty()) stringTables_.try_emplace(name);
}

}  // namespace LUM
