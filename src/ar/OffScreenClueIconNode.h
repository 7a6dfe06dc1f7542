#pragma once

#include "route/BaseEdge.h"
#include "stage/draw/Sprite.h"

namespace LUM {

/// A badge at the edge of the screen that points to where the user has to go. Unturned, it points left.
class OffScreenClueIconNode : public stage::Node {
public:
    static constexpr float kGlobalZ = 800;

    static RefPtr<OffScreenClueIconNode> create() { return stage::create<OffScreenClueIconNode>(); }

    /// Shows the icon for `type`, upright while the badge itself is turned by `rotationDegrees`.
    void drawIcon(BaseEdge::PathType type, float rotationDegrees);

    /// Null until the first `drawIcon`.
    stage::Sprite* icon() const { return icon_; }

private:
    void build();

    RefPtr<stage::Sprite> icon_;
};

}  // namespace LUM
