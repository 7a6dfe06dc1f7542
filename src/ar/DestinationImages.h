#pragma once

#include <string_view>

#include "route/BaseEdge.h"

namespace LUM {

struct DestinationImages {
    std::string_view pin;
    std::string_view clue;
};

/// The packaged images for a walk that ends at a path of that type.
constexpr DestinationImages destinationImages(BaseEdge::PathType type) {
    if (isEscalator(type)) return {"pin_gen_escalator2x.png", "clue_gen_escalator2x.png"};
    if (isStairs(type)) return {"pin_gen_stairs2x.png", "clue_gen_stairs2x.png"};
    if (isLift(type)) return {"pin_gen_lift2x.png", "clue_gen_lift2x.png"};
    return {"pin_des2x.png", "clue_des2x.png"};
}

}  // namespace LUM
