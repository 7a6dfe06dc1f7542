#pragma once

#include "ar/AugmentedRealityPathNode.h"
#include "stage/time/Action.h"

namespace LUM {

/// Moves the arrows of the AR route node that runs it on by one spacing.
class ArrowAnimator : public stage::Action {
public:
    using Action::Action;

    void update(float progress) override {
        if (auto* route = dynamic_cast<AugmentedRealityPathNode*>(&target())) route->setArrowOffset(progress);
    }
};

}  // namespace LUM
