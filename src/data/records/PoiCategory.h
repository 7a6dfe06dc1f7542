#pragma once

#include <string>

#include "data/records/LocalizedText.h"

namespace LUM::Data {

/// A category of points of interest.
struct PoiCategory {
    int id = 0;
    LocalizedText name{};
    std::string image{};  ///< For lists.
    std::string mapImage{};

    int getId() const { return id; }
    const std::string& getName(int languageId) const { return textIn(name, languageId); }
    const std::string& getImage() const { return image; }
    const std::string& getMapImage() const { return mapImage; }
};

}  // namespace LUM::Data
