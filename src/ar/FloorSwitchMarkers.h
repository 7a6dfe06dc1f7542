#pragma once

#include <string>
#include <vector>

#include "route/BaseEdge.h"
#include "stage/scene/Node.h"

namespace LUM {

/// The icons where a route changes floor, each with a bubble that names the other floor. They are laid out anew on
/// every frame, so one that was just cleared is used again, and its caption is shaped only once.
class FloorSwitchMarkers {
public:
    using Nodes = std::vector<RefPtr<stage::Node>>;

    /// An icon for the caller to place. Null for a type that has none.
    RefPtr<stage::Node> add(BaseEdge::PathType type, int otherFloorId, int otherVertexId);
    /// Takes the icons off their parent.
    void clear();

    Nodes icons() const;
    /// In the order of the icons, each tagged with its other vertex's id.
    Nodes bubbles() const;

private:
    /// All that decides how a marker looks.
    struct Look {
        BaseEdge::PathType type;
        std::string floorName;
        bool isStaticMap;
        bool isOverview;
        int langId;

        bool operator==(const Look& other) const;
    };

    struct Marker {
        Look look;
        RefPtr<stage::Node> icon;
        RefPtr<stage::Node> bubble;
    };

    static Marker build(const Look& look);
    Marker reuseOrBuild(const Look& look);

    std::vector<Marker> shown_;
    std::vector<Marker> spare_;
};

}  // namespace LUM
