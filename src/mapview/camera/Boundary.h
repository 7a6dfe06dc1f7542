#pragma once

#include "mapview/camera/ViewCoord.h"

namespace LUM {

/// Moves `coord` so that at most a tenth of the view shows beside the floor. In a direction in which the floor is too
/// small for that, it is centred. A coordinate that already keeps to this is left exactly as it is.
void keepInView(ViewCoord& coord, stage::Size floor, stage::Size view);

}  // namespace LUM
