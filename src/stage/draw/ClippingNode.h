#pragma once

#include "stage/scene/Node.h"

namespace stage {

/// Shows its descendants only where the stencil would draw if it were a child. An image counts with its whole
/// rectangle. Without a stencil nothing is clipped.
class ClippingNode : public Node {
public:
    /// The stencil must have no parent.
    static RefPtr<ClippingNode> create(RefPtr<Node> stencil) { return stage::create<ClippingNode>(std::move(stencil)); }

    explicit ClippingNode(RefPtr<Node> stencil) : stencil_(std::move(stencil)) {}

protected:
    void beginDraw(Canvas& canvas, const Placement& at) override;
    void endDraw(Canvas& canvas) override;

private:
    RefPtr<Node> stencil_;
};

}  // namespace stage
