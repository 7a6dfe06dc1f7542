#pragma once

#include <vector>

#include "stage/draw/SpriteFrame.h"
#include "stage/time/Action.h"

namespace stage::action {

/// Shows the frames in turn on the sprite that runs it, and leaves the last one.
ActionPtr animate(std::vector<SpriteFrame> frames, float secondsPerFrame);

}  // namespace stage::action
