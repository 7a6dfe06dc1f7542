#pragma once

#include "stage/scene/Node.h"

namespace LUM {

/// A plain node that writes the window's size to the debug log when it is made.
class OverlayNode : public stage::Node {
public:
    static RefPtr<OverlayNode> create() { return stage::create<OverlayNode>(); }

    bool init() override;
};

}  // namespace LUM
