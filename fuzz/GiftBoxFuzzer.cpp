// The gift-box state that the host hands in, and the questions that the map asks of it.

#include <cstdint>
#include <string>

#include "Harness.h"
#include "data/DataManager.h"
#include "navigation/CoreEngine.h"

namespace {

/// Ids that the state may list: the first ones, the ends of an int, and what a text like "x" reads as.
constexpr int kAskedIds[] = {0, 1, 2, 3, 12, -1, 2147483647, -2147483647 - 1};
constexpr int kPlayedId = 1;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace LUM;
    using LUM::fuzz::require;
    DataManager& venue = venueData();
    venue.setGiftBoxJsonString("{}");
    venue.updateGiftBoxJson(kPlayedId);
    const std::string text(LUM::fuzz::textOf(data, size));
    if (!venue.setGiftBoxJsonString(text)) {
        require(venue.localPlayedIds().size() == 1 && venue.giftBoxJsonString() == "{}",
                "a state that cannot be read changes nothing");
        return 0;
    }
    require(venue.localPlayedIds().empty(), "a new state forgets what was played on the device");

    for (const int id : kAskedIds) venue.getGiftBoxPlayableById(id);
    coreEngine().updateNonPlayableGiftbox(text);
    venue.updateGiftBoxJson(kPlayedId);
    for (const int id : kAskedIds) venue.getGiftBoxPlayableById(id);
    venue.resetLocalPlayedId();
    return 0;
}
