#pragma once

#include "stage/scene/Node.h"

// What has faded out is also hidden, so it costs no drawing and fetches no image.

namespace LUM {

constexpr float kFadeSeconds = 0.3F;

/// Puts a new node where a fade would have left it.
void startFaded(stage::Node& node, bool shown);

/// Fades a node in or out. False, and nothing starts, when it is there already or on its way.
bool fade(stage::Node& node, bool shown);

}  // namespace LUM
