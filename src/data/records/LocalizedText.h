#pragma once

#include <map>
#include <string>

#include "base/Immortal.h"

namespace LUM::Data {

/// One text in several languages, by language id.
using LocalizedText = std::map<int, std::string>;

/// Empty when the language is missing: no other one stands in for it.
inline const std::string& textIn(const LocalizedText& texts, int languageId) {
    static const Immortal<std::string> none;
    const auto found = texts.find(languageId);
    return found == texts.end() ? *none : found->second;
}

}  // namespace LUM::Data
