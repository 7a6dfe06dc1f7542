#pragma once

#include "stage/scene/Layer.h"

namespace stage {

/// A layer filled with the node's colour at the node's opacity.
class LayerColor : public Layer {
public:
    /// The colour's alpha becomes the opacity.
    static RefPtr<LayerColor> create(Color color) { return stage::create<LayerColor>(color); }
    static RefPtr<LayerColor> create(Color color, Size size);

    explicit LayerColor(Color color);

protected:
    void draw(Canvas& canvas, const Placement& at) override;
};

}  // namespace stage
