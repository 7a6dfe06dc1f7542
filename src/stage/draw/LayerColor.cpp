/*
 * Fills the node's content rectangle with the placement's tint. For this the constructor splits
 * the given colour into the node's colour and opacity.
 */
#include "stage/draw/LayerColor.h"

#include "stage/draw/Canvas.h"

namespace stage {

RefPtr<LayerColor> LayerColor::create(Color color, Size size) {
    RefPtr<LayerColor> layer = create(color);
    layer->setContentSize(size);
    return layer;
}

LayerColor::LayerColor(Color color) {
    setColor(color);
    Node::setOpacity(color.a);
}

void LayerColor::draw(Canvas& canvas, const Placement& at) {
    canvas.fillRect(at, Rect::of(getContentSize()));
}

}  // namespace stage
