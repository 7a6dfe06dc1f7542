#pragma once

#include <string>
#include <vector>

#include "data/records/LocalizedText.h"

namespace LUM::Data {

/// A step message that the venue sets for particular paths.
struct CustomStepMessage {
    int id = 0;
    std::vector<int> paths{};  ///< Path ids.
    LocalizedText message{};

    int getId() const { return id; }
    const std::vector<int>& getPaths() const { return paths; }
    const std::string& getMessage(int languageId) const { return textIn(message, languageId); }

    static const CustomStepMessage NONE;
};

inline const CustomStepMessage CustomStepMessage::NONE{-1};

}  // namespace LUM::Data
