#pragma once

#include <cstdint>

#include "stage/draw/DrawNode.h"

namespace LUM {

/// A draw node whose opacity replaces the alpha of what it has drawn. Later shapes keep their own.
class TransNode : public stage::DrawNode {
public:
    static RefPtr<TransNode> create() { return stage::create<TransNode>(); }

    void setOpacity(std::uint8_t opacity) override { setAlphaOfShapes(opacity); }
};

}  // namespace LUM
