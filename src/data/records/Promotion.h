#pragma once

#include <string>

#include "data/records/LocalizedText.h"

namespace LUM::Data {

/// An offer tied to a group of devices and to a point of interest.
struct Promotion {
    int id = 0;
    int deviceGroupId = 0;
    int promotionType = 0;
    std::string referenceType{};
    int referenceId = 0;  ///< Taken as a point of interest's id, whatever `referenceType` says.
    LocalizedText message{};
    LocalizedText detail{};
    std::string bannerIcon{};
    std::string pinImage{};

    int getId() const { return id; }
    int getDeviceGroupId() const { return deviceGroupId; }
    int getPromotionType() const { return promotionType; }
    const std::string& getReferenceType() const { return referenceType; }
    int getReferenceId() const { return referenceId; }
    const std::string& getMessage(int languageId) const { return textIn(message, languageId); }
    const std::string& getDetail(int languageId) const { return textIn(detail, languageId); }
    const std::string& getBannerIcon() const { return bannerIcon; }
    const std::string& getPinImage() const { return pinImage; }
};

}  // namespace LUM::Data
