/*
 * Reads the generated venue files and puts the chosen base URL in place of the one they were made
 * with.
 */
#include "support/SampleVenue.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace LUM::test {

std::filesystem::path SampleVenue::folder() {
    return QELMAP_SAMPLE_VENUE_DIR;
}

std::string SampleVenue::day() {
    const std::string before = R"("start_time": ")";
    const std::string coupons = SampleVenue().couponJson();
    // Takes the ten characters of the date from the first start time.
    return coupons.substr(coupons.find(before) + before.size(), std::strlen("2026-03-02"));
}

std::string SampleVenue::read(const char* fileName) const {
    std::ifstream file(folder() / fileName);
    EXPECT_TRUE(file.is_open()) << "Cannot read " << folder() / fileName;
    std::string text(std::istreambuf_iterator<char>(file), {});
    // Goes on behind the inserted URL, which may itself contain the old one and would otherwise be
    // replaced for ever.
    for (size_t at = text.find(kBaseUrl); at != std::string::npos; at = text.find(kBaseUrl, at + baseUrl_.size())) {
        text.replace(at, std::strlen(kBaseUrl), baseUrl_);
    }
    return text;
}

}  // namespace LUM::test
