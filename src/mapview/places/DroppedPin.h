#pragma once

#include "mapview/FloorPlan.h"
#include "stage/draw/Sprite.h"

namespace LUM {

/// A hidden pin that stands on its position.
RefPtr<stage::Sprite> createPinSprite();

/// The pin that marks the selected or shared place. It keeps its scale and rotation while it is off the map.
class DroppedPin {
public:
    /// In floor-plan units. It takes effect with the next `addTo`.
    void setLocation(stage::Vec2 location) { location_ = location; }
    void addTo(stage::Node& layer, const FloorPlan& plan);

    stage::Sprite& sprite() const { return *sprite_; }

private:
    RefPtr<stage::Sprite> sprite_ = createPinSprite();
    stage::Vec2 location_{0};
};

}  // namespace LUM
