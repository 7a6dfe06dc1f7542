#pragma once

#include "stage/scene/Node.h"

namespace stage {

/// A node of the window's size. It is placed by its bottom-left corner, and scales and turns about its centre.
class Layer : public Node {
public:
    static RefPtr<Layer> create() { return stage::create<Layer>(); }

    Layer();
};

}  // namespace stage
