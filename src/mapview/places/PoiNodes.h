#pragma once

#include "data/records/Promotion.h"
#include "mapview/FloorPlan.h"
#include "mapview/places/PointOfInterest.h"
#include "mapview/places/ViewPose.h"

// How the live map draws a point of interest:
//
//   root                   fades with the zoom range
//     icon                 upright, at its own size
//       blank icon, category image, push pin, name
//     push banner          upright, at its own size
//     selection marker     upright; it grows with the map

namespace LUM {

/// Adds the nodes to `layer`, faded out. `promotion` is the first that refers to the point, or null.
RefPtr<PointOfInterest> addPointOfInterest(stage::Node& layer, const FloorPlan& plan, const Data::POI& record,
                                           const Data::Promotion* promotion);

/// Shows or hides the selection marker, or the banner where that is wanted. Nothing starts unless something changes.
void showSelection(PointOfInterest& point, bool show);

/// Keeps the point upright, and faded in while it is selected or within its zoom range.
void fitToView(PointOfInterest& point, const ViewPose& pose);

}  // namespace LUM
