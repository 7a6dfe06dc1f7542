// The gift-box state that the host hands in, and the questions that the map asks of it.

#include <cstdint>
#include <string>

#include "Harness.h"
#include "data/DataManager.h"
#include "navigation/CoreEngine.h"

namespace {

/// Ids that the state may list: the first ones, the ends of an int, and what a text like "x" reads as.
constexpr int kAskedIds[] = {0, 1, 2, 3, 12, -1, 2147483647, -2147483647 - 1};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace LUM;
    DataManager& venue = venueData();
    venue.setGiftBoxJsonString("");
    const std::string text(LUM::fuzz::textOf(data, size));
    if (!venue.setGiftBoxJsonString(text)) return 0;

    for (const int id : kAskedIds) venue.getGiftBoxPlayableById(id);
    coreEngine().updateNonPlayableGiftbox(text);
    venue.updateGiftBoxJson(kAskedIds[1]);
    for (const int id : kAskedIds) venue.getGiftBoxPlayableById(id);
    venue.resetLocalPlayedId();
    return 0;
}
