/*
 * Calls `measureWindow` once while the node is initialised, and always succeeds.
 */
#include "mapview/debug/OverlayNode.h"

#include "mapview/controls/ControlStyle.h"

namespace LUM {

bool OverlayNode::init() {
    measureWindow();
    return true;
}

}  // namespace LUM
