#pragma once

#include <string>

#include "support/GridVenue.h"

namespace LUM::bench {

constexpr int kFarCornerPoi = 1;
constexpr int kEndOfRowPoi = 2;  ///< On the first row of the first floor.
constexpr int kRowLength = 20;   ///< Stretches; the smallest venue has room for them.

/// The grid's document, with points of interest and opening times.
std::string shoppingVenueJson(const GridVenue& venue);

}  // namespace LUM::bench
