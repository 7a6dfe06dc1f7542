/*
 * Searches for several routes between two vertices by growing route trees from both ends and
 * joining them where an edge connects a pair. Each pass grows both trees, notes which vertices the
 * forward routes can step to, and then pairs the routes that meet. All found routes go into one
 * ordered set, from which the lightest are returned. One work budget is charged throughout and can
 * end the search early, with what was found so far.
 */
#include <algorithm>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "route/RouteTree.h"
#include "route/VertexMap.h"
#include "route/WorkBudget.h"

namespace LUM {
namespace {

/// The shortest beginning of `head` from which one edge leads onto `tail` without making a loop, and the rest of
/// `tail` from there. Empty when there is none.
Route join(const Route& head, const Route& tail) {
    // For a head S, A, B and a tail C, D, E with an edge from A to D, S reaches nothing, then A
    // reaches D, and the result is S, A, D, E. When the rest of the tail would revisit a vertex,
    // the next longer head is tried, not a later entry into the tail.
    const std::vector<Vertex*>& ahead = tail.getOrderedVertex();
    Route joined;
    const auto isReached = [&](const Vertex* vertex) { return passableEdge(joined.getBack(), vertex) != nullptr; };
    const auto isPassed = [&](const Vertex* vertex) { return joined.containsVertex(vertex); };
    for (std::size_t i = 0; i < head.getOrderedVertex().size(); ++i) {
        joined.pushBack(head.getOrderedVertex()[i], head.getOrderedWeight()[i]);
        const auto entry = std::find_if(ahead.begin(), ahead.end(), isReached);
        if (entry == ahead.end() || std::any_of(entry, ahead.end(), isPassed)) continue;
        for (std::size_t j = entry - ahead.begin(); j < ahead.size(); ++j) {
            joined.pushBack(ahead[j], tail.getOrderedWeight()[j]);
        }
        return joined;
    }
    return {};
}

/// Grows all routes from both ends by one edge a pass, and joins each pair of them that an edge connects.
class LockstepRouteSearch {
public:
    // The backward tree has its ends swapped: it is rooted at the end and grows toward the start.
    LockstepRouteSearch(Vertex* start, Vertex* end)
        : start_(start),
          end_(end),
          forward_(start, end, RouteTree::Direction::Forward),
          backward_(end, start, RouteTree::Direction::Backward),
          budget_(start->id, end->id) {}

    // Stops after the first pass that brings the total to `count`, so the result holds the
    // lightest of the routes found, not necessarily of all there are. The total is tested only
    // after a pass, so a direct edge alone does not keep other routes from competing with it.
    // Fewer than `count` may come back.
    std::vector<PathResult> run(std::size_t count) {
        takeDirectEdge();
        // Covers the edges out of the start itself, before `grow` replaces the first tips.
        extendReach();
        while (grow()) {
            extendReach();
            meet();
            if (found_.size() >= count) break;
        }
        return lightest(count);
    }

private:
    using Index = RouteTree::Index;
    using TipsByVertex = std::unordered_map<const Vertex*, std::vector<Index>>;

    /// Lightest first, and equally heavy ones by their vertex ids.
    struct Found {
        float weight;
        std::vector<Vertex*> vertices;

        // Routes of equal weight and equal ids count as one, which is how the set drops
        // duplicates. With equal weights, ids 1, 2, 5 come before 1, 3, 5.
        bool operator<(const Found& other) const {
            if (weight != other.weight) return weight < other.weight;
            return std::lexicographical_compare(vertices.begin(), vertices.end(), other.vertices.begin(),
                                                other.vertices.end(),
                                                [](const Vertex* a, const Vertex* b) { return a->id < b->id; });
        }
    };

    /// Like any first or last edge of a route, it may be disabled.
    void takeDirectEdge() {
        for (const Edge* edge : start_->outEdges) {
            // Parallel edges of different weight each give a route.
            if (edge->getToVertex() != end_ || !edge->isSearchable()) continue;
            Route route;
            route.pushBack(start_, 0);
            route.pushBack(end_, static_cast<float>(edge->getWeight()));
            keep(route);
        }
    }

    /// Returns whether both sides still have routes.
    bool grow() {
        forward_.grow(budget_);
        backward_.grow(budget_);
        return !forward_.tips().empty() && !backward_.tips().empty() && !budget_.isExhausted();
    }

    // Adds to the reach of earlier passes, and has to run before `meet`, whose index leaves out
    // vertices that are not in it.
    void extendReach() {
        for (const Index tip : forward_.tips()) {
            const EdgeList& edges = forward_.vertexAt(tip)->outEdges;
            if (!budget_.spend(edges.size())) return;
            for (const Edge* edge : edges) withinReach_.insert(edge->getToVertex());
        }
    }

    void meet() {
        const TipsByVertex backwardTips = indexBackwardRoutes();
        if (backwardTips.empty()) return;
        // `join` may compare each head vertex with each tail vertex twice, once for an edge and
        // once for a loop. Three vertices on each side cost 18.
        const std::size_t joinCost = 2 * forward_.verticesPerRoute() * backward_.verticesPerRoute();
        for (const Index tip : forward_.tips()) {
            const std::vector<Index> partners = partnersOf(tip, backwardTips);
            if (budget_.isExhausted()) return;
            if (partners.empty()) continue;
            // Built once for all partners, and only when there are some.
            const Route head = forward_.routeAt(tip);
            for (const Index partner : partners) {
                keep(join(head, backward_.routeAt(partner)));
                if (!budget_.spend(joinCost + kRouteSetUpCost)) return;
            }
        }
    }

    /// Only by the vertices within reach, so the index stays empty until the two sides touch.
    TipsByVertex indexBackwardRoutes() {
        TipsByVertex tips;
        for (const Index tip : backward_.tips()) {
            // The budget counts vertices and edges visited as well as bytes stored, so long routes
            // and large indexes both use it up.
            if (!budget_.spend(backward_.verticesPerRoute())) break;
            backward_.forEachVertex(tip, [&](const Vertex* vertex) {
                if (withinReach_.count(vertex) > 0 && budget_.spend(sizeof(Index))) tips[vertex].push_back(tip);
            });
        }
        return tips;
    }

    /// The backward routes that an edge leads to from the forward route at `tip`.
    std::vector<Index> partnersOf(Index tip, const TipsByVertex& backwardTips) {
        std::vector<Index> partners;
        forward_.forEachVertex(tip, [&](const Vertex* vertex) {
            // Skips this vertex only; `meet` checks afterwards whether the budget is gone.
            if (!budget_.spend(vertex->outEdges.size())) return;
            for (const Edge* edge : vertex->outEdges) {
                const auto met = backwardTips.find(edge->getToVertex());
                if (met == backwardTips.end() || !budget_.spend(met->second.size() * sizeof(Index))) continue;
                partners.insert(partners.end(), met->second.begin(), met->second.end());
            }
        });
        // A backward route can be met through several edges. Sorting puts its repeats side by side
        // for `unique`, so 7, 3, 7 becomes 3, 7 and each pair is joined once.
        std::sort(partners.begin(), partners.end());
        partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
        return partners;
    }

    void keep(const Route& route) {
        const std::vector<Vertex*>& vertices = route.getOrderedVertex();
        // An empty route is a join that failed. Only a route that is new to the set is charged
        // for.
        if (vertices.empty() || !found_.insert({route.getTotalWeight(), vertices}).second) return;
        budget_.spend(vertices.size() * sizeof(PathNode));
    }

    std::vector<PathResult> lightest(std::size_t count) const {
        std::vector<PathResult> routes;
        for (const auto& [weight, vertices] : found_) {
            if (routes.size() == count) break;
            routes.push_back(pathResultThrough(vertices, weight));
        }
        return routes;
    }

    // Each pair builds two routes, the partner's and the joined one.
    static constexpr std::size_t kRouteSetUpCost = 2 * sizeof(Route);

    Vertex* start_;
    Vertex* end_;
    RouteTree forward_;
    RouteTree backward_;
    std::unordered_set<const Vertex*> withinReach_;  ///< One edge away from some forward route.
    std::set<Found> found_;
    WorkBudget budget_;
};

}  // namespace

std::vector<PathResult> VertexMap::searchPossiblePath(int from, int to, int count, int /*unused*/) const {
    Vertex* start = getVertexByID(from);
    Vertex* end = getVertexByID(to);
    // Rejecting counts below 1 here matters because `run` takes a size_t, in which -1 would be a
    // huge number.
    if (!start || !end || start == end || count < 1) return {};
    std::vector<PathResult> routes = LockstepRouteSearch(start, end).run(count);
    for (PathResult& route : routes) shareOwnershipWith(route);
    return routes;
}

}  // namespace LUM
