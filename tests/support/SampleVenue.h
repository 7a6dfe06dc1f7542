#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "route/Point.h"

namespace LUM::test {

/// The shopping centre that the build generates. sample/venue/README.md lists its landmarks.
class SampleVenue {
public:
    /// What every URL in the generated files begins with.
    static constexpr const char* kBaseUrl = "http://localhost:8080/";

    static constexpr int kEntranceMapId = 1;
    static constexpr int kEntranceNodeId = 1001;
    static Point entrance() { return {1024, 2668}; }

    static std::filesystem::path folder();
    /// What a server at the base URL has to serve.
    static std::filesystem::path wwwFolder() { return folder() / "www"; }
    /// The legacy view's floor images and name labels.
    static std::filesystem::path legacyFolder() { return folder() / "legacy"; }

    /// The day on which the gift boxes run, such as "2026-03-02".
    static std::string day();

    /// The base URL ends with a slash.
    explicit SampleVenue(std::string baseUrl = kBaseUrl) : baseUrl_(std::move(baseUrl)) {}

    std::string venueJson() const { return read("venue.json"); }
    std::string couponJson() const { return read("coupons.json"); }
    std::string giftBoxStateJson() const { return read("giftbox-state.json"); }

private:
    std::string read(const char* fileName) const;

    std::string baseUrl_;
};

}  // namespace LUM::test
