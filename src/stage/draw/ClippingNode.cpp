/*
 * Draws the stencil as a clip before the descendants and pops that clip after them. Both steps
 * test stencil_, which keeps them paired.
 */
#include "stage/draw/ClippingNode.h"

#include "stage/draw/Canvas.h"

namespace stage {

void ClippingNode::beginDraw(Canvas& canvas, const Placement& at) {
    if (!stencil_) return;
    canvas.beginStencil(at);
    stencil_->visit(canvas);
    canvas.endStencil();
}

void ClippingNode::endDraw(Canvas& canvas) {
    if (stencil_) canvas.popClip();
}

}  // namespace stage
