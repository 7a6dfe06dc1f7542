#pragma once

#include "route/BaseEdge.h"

namespace LUM {

class Edge : public BaseEdge {
public:
    using BaseEdge::BaseEdge;

    /// The edge without length between a custom vertex and the vertex that it stands on.
    static Edge link(Vertex* from, Vertex* to) { return {kLinkId, from, to, 0, 0, Condition::Normal, PathType::Walk}; }

    /// A `share` of this edge, from 0 to 1, between two other vertices. It names the same venue path.
    Edge piece(double share, Vertex* from, Vertex* to) const {
        // Venue paths are held at single precision too.
        const auto scaled = [share](double value) { return static_cast<float>(value * share); };
        return {getId(),       from,          to, scaled(getWeight()), scaled(getDistance()), Condition::Normal,
                getPathType(), getPathIndex()};
    }

    /// The newest edge back as the graph was built, which a splice beside this edge cuts too. Only the graph's own
    /// edges know it: pieces and links have none.
    Edge* getReverse() const { return reverse_; }
    void setReverse(Edge* reverse) { reverse_ = reverse; }

private:
    Edge* reverse_ = nullptr;
};

}  // namespace LUM
