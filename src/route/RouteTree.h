#pragma once

#include <cstddef>
#include <limits>
#include <numeric>
#include <vector>

#include "route/Route.h"
#include "route/WorkBudget.h"

namespace LUM {

/// The loop-free routes of one length that leave the start, or that lead to the end. They share what they have in
/// common, so a route costs one twig, and is named by the index of that twig: its tip.
///
///   S --+-- A --+-- B      tips B, C and D
///       |       +-- C
///       +-- B ----- D
class RouteTree {
public:
    enum class Direction { Forward, Backward };
    using Index = unsigned;

    RouteTree(Vertex* root, const Vertex* goal, Direction direction)
        : twigs_{{root, kNoParent, 0}}, goal_(goal), isForward_(direction == Direction::Forward) {}

    const std::vector<Index>& tips() const { return tips_; }
    const Vertex* vertexAt(Index tip) const { return twigs_[tip].vertex; }
    std::size_t verticesPerRoute() const { return verticesPerRoute_; }

    /// Makes every route one edge longer in each way that stops short of the goal. One that cannot grow drops out.
    void grow(WorkBudget& budget) {
        const auto firstNew = static_cast<Index>(twigs_.size());
        for (const Index tip : tips_) branchOut(tip, budget);
        tips_.resize(twigs_.size() - firstNew);
        std::iota(tips_.begin(), tips_.end(), firstNew);
        ++verticesPerRoute_;
    }

    /// From the tip to the root.
    template <typename Visit>
    void forEachVertex(Index tip, Visit visit) const {
        for (Index at = tip; at != kNoParent; at = twigs_[at].parent) visit(twigs_[at].vertex);
    }

    Route routeAt(Index tip) const {
        Route route;
        for (Index at = tip; at != kNoParent; at = twigs_[at].parent) {
            const Twig& twig = twigs_[at];
            isForward_ ? route.pushFront(twig.vertex, twig.weight) : route.pushBack(twig.vertex, twig.weight);
        }
        return route;
    }

private:
    static constexpr Index kRoot = 0;
    static constexpr Index kNoParent = std::numeric_limits<Index>::max();

    struct Twig {
        Vertex* vertex;
        Index parent;
        float weight;  ///< Of the edge between this and the parent.
    };

    void branchOut(Index tip, WorkBudget& budget) {
        const Vertex* vertex = vertexAt(tip);
        for (const Edge* edge : isForward_ ? vertex->outEdges : vertex->inEdges) {
            if (!budget.spend(verticesPerRoute_)) return;
            Vertex* next = isForward_ ? edge->getToVertex() : edge->getFromVertex();
            const bool isUsable = tip == kRoot ? edge->isSearchable() : isPassable(*edge);
            if (!isUsable || next == goal_ || passes(tip, next)) continue;
            twigs_.push_back({next, tip, static_cast<float>(edge->getWeight())});
            budget.spend(sizeof(Twig) + sizeof(Index));
        }
    }

    bool passes(Index tip, const Vertex* vertex) const {
        while (tip != kNoParent && twigs_[tip].vertex != vertex) tip = twigs_[tip].parent;
        return tip != kNoParent;
    }

    std::vector<Twig> twigs_;
    std::vector<Index> tips_{kRoot};
    std::size_t verticesPerRoute_ = 1;
    const Vertex* goal_;
    bool isForward_;
};

}  // namespace LUM
