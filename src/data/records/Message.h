#pragma once

#include <string>

#include "data/records/LocalizedText.h"

namespace LUM::Data {

/// A localised text with an id.
struct Message {
    int id = 0;
    LocalizedText message{};

    int getId() const { return id; }
    const std::string& getMessage(int languageId) const { return textIn(message, languageId); }
};

}  // namespace LUM::Data
