#pragma once

#include <vector>

#include "data/JsonObject.h"
#include "data/records/GiftboxMarker.h"

namespace LUM {

/// See docs/venue-format.md.
std::vector<Data::GiftboxMarker> readGiftboxMarkers(JsonObject root);

}  // namespace LUM
