#pragma once

#include "data/JsonObject.h"
#include "data/VenueData.h"

namespace LUM {

/// See docs/venue-format.md.
VenueData readVenue(JsonObject root);

Data::Marker readMarker(JsonObject json);

}  // namespace LUM
