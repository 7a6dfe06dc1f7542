/*
 * Sizes a node to the window once, when built, and centres its anchor.
 */
#include "stage/scene/Layer.h"

#include "stage/Director.h"

namespace stage {

Layer::Layer() {
    Node::setContentSize(director().getWindowSize());
    setAnchorPoint(anchor::kCentre);
    setIgnoreAnchorPointForPosition(true);
}

}  // namespace stage
