/*
 * Turns a grid venue into a document with shops to find and opening times to obey. The points of
 * interest go into the grid's JSON as an extra root member, and the finished text is then copied
 * once, with slots put into some paths. The generator's seed is fixed, so a venue gives the same
 * document on each call.
 */
#include "support/ShoppingVenue.h"

#include <random>

#include "base/Text.h"

namespace LUM::bench {
namespace {

constexpr int kNodesPerPoi = 50;
constexpr int kTimedPathEvery = 10;

/// 1,000 in the largest venue, and as dense in the others.
std::string poisOf(const GridVenue& venue) {
    std::mt19937 random(4);
    std::string list;
    for (int id = 1; id <= venue.nodeCount() / kNodesPerPoi; ++id) {
        // Drawn even for the two fixed points, so that placing them does not shift the random
        // places of the others.
        int node = std::uniform_int_distribution(0, venue.nodeCount() - 1)(random);
        if (id == kFarCornerPoi) node = venue.nodeCount() - 1;
        if (id == kEndOfRowPoi) node = kRowLength;
        // `node` counts from 0, ids from 1. With a side of 30, node 931 is on floor 931 / 900 + 1
        // = 2, in column 1 and row 31 % 30 = 1, and its id is 932.
        list += formatString(R"(%s{"id":%d,"map_id":%d,"x":%g,"y":%g,"node_ids":[%d]})", id > 1 ? "," : "", id,
                             node / (venue.side * venue.side) + 1, GridVenue::coordinate(node % venue.side),
                             GridVenue::coordinate(node / venue.side % venue.side), node + 1);
    }
    return R"("pois":[)" + list + "],";
}

/// Gives every tenth path two slots. The second is open, so the search has the yardstick's graph to cross.
std::string withTimedPaths(const std::string& document) {
    const std::string none = R"("time_slots":[])";
    const std::string slots = R"("time_slots":[{"days_of_week":[6,7],"starts_at":"00:00:00","ends_at":"23:59:59"},)"
                              R"({"days_of_week":[1,2,3,4,5],"starts_at":"00:00:00","ends_at":"23:59:59"}])";
    std::string text;
    std::size_t copied = 0;
    for (std::size_t path = 0, at = 0; (at = document.find(none, copied)) != std::string::npos; ++path) {
        // The match is on exact text: an empty list written with a space would stay without slots.
        text.append(document, copied, at - copied).append(path % kTimedPathEvery == 0 ? slots : none);
        copied = at + none.size();
    }
    return text.append(document, copied);
}

}  // namespace

std::string shoppingVenueJson(const GridVenue& venue) {
    return withTimedPaths(venue.json(poisOf(venue)));
}

}  // namespace LUM::bench
