#pragma once

#include <memory>

#include "navigation/Modes.h"
#include "navigation/SPLocation.h"
#include "route/Vertex.h"

namespace LUM {

/// Where the user is: as the host reported it, and as the map shows it.
struct UserPosition {
    static constexpr int kVertexId = -999;

    SPLocation reported;
    /// The start of the routes from the user. While navigating it moves along the route.
    std::shared_ptr<Vertex> vertex = std::make_shared<Vertex>(kVertexId);
    double snapDistance = 0;  ///< How far the last `snap` moved its point, in floor-plan units.
    BeaconType previousBeaconType = BeaconType::None;

    bool isKnown() const { return reported.x > 0 && reported.y > 0; }

    /// The nearest point of the floor's network, or `p` itself where the floor has none.
    Point snap(Point p, int mapId);
    void moveVertex(Point p, int mapId) const;

    /// Puts the vertex onto the loaded venue's network and joins it in.
    void snapAndSpliceVertex() const;
    void spliceVertex() const;
    /// Leaves the vertex to the routes that begin with it, and takes a new one at the same place.
    void renewVertex();
};

}  // namespace LUM
