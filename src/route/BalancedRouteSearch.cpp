/*
 * Finds several routes between two vertices by growing partial routes from both ends. Seeding
 * gives each side its first edges; then forward and backward steps alternate until a side runs
 * empty, the work budget is spent or enough routes have been expanded. The backward step looks up
 * forward routes by edge and joins them to its own. Complete routes gather in an ordered set whose
 * first member sets the weight limit for further growth, so the result is a selection and not
 * every possible route.
 */
#include <algorithm>
#include <limits>
#include <set>
#include <unordered_map>
#include <utility>

#include "base/Log.h"
#include "route/Graph.h"
#include "route/Route.h"
#include "route/VertexMap.h"
#include "route/WorkBudget.h"

namespace LUM {
namespace {

/// No route grows heavier than this many times the lightest one found.
constexpr double kDetourFactor = 1.3;
/// Each side expands this many routes more than the lightest one found has edges.
constexpr int kExtraExpansions = 10;

// An estimate for the budget: the object plus one pointer for each edge, so five edges add 40
// bytes where pointers take 8.
std::size_t bytesOf(const Graph& route) {
    return sizeof(Graph) + route.getEdges().size() * sizeof(void*);
}

/// Grows routes from both ends, neither side past the weight of the other, and joins those that share an edge.
class BalancedRouteSearch {
public:
    BalancedRouteSearch(const Vertex* start, const Vertex* end)
        : start_(start), end_(end), budget_(start->id, end->id) {}

    std::vector<PathResult> run() {
        seed();
        // One round runs even if seeding has already found a direct edge, which gives longer
        // alternatives a chance.
        do {
            stepForward();
            stepBackward();
        } while (!isFinished());

        logDebug("result:");
        std::vector<PathResult> routes;
        routes.reserve(found_.size());
        for (const Graph& route : found_) routes.push_back(route.createPathResult());
        return routes;
    }

private:
    struct Side {
        std::vector<Graph> routes;
        // The heaviest route ever added to this side. It does not fall when routes leave, so the
        // bound that it sets for the other side only rises.
        double maxWeight = 0;
        int expansions = 0;

        void add(Graph route) {
            maxWeight = std::max(maxWeight, route.getTotalWeight());
            routes.push_back(std::move(route));
        }
    };

    void seed() {
        for (Edge* edge : start_->outEdges) {
            Graph route;
            if (!isPassable(*edge) || !route.pushBack(edge)) continue;
            // An edge that spans both ends is already complete and must not seed a side, or it
            // would be grown past the end.
            edge->getToVertex() == end_ ? keep(std::move(route)) : forward_.add(std::move(route));
            if (!contains(edge->getToVertex()->inEdges, edge)) unlistedStartEdges_.push_back(edge);
        }
        for (Edge* edge : end_->inEdges) {
            Graph route;
            if (!isPassable(*edge) || !route.pushFront(edge)) continue;
            edge->getFromVertex() == start_ ? keep(std::move(route)) : backward_.add(std::move(route));
        }
    }

    /// Drops the routes that are too heavy to matter, lets those wait that are ahead of the other side, and hands the
    /// rest to `expand`.
    template <typename Expand>
    void step(Side& side, const Side& other, Expand expand) {
        // Taking the list out first means that routes added during the loop wait for the next
        // step. If the budget runs out, the routes not yet visited are dropped, and isFinished
        // then ends the search.
        for (Graph& route : std::exchange(side.routes, {})) {
            if (!budget_.spend(sizeof(Graph))) return;
            if (!found_.empty() && route > *found_.rbegin()) continue;
            // If the other side's maximum is 40, a route of 45 waits and one of 40 grows. Both
            // sides cannot wait at once: if all routes here exceed the other maximum, the other
            // side's routes lie below this side's maximum and may grow.
            if (route.getTotalWeight() > other.maxWeight) {
                side.add(std::move(route));
            } else {
                expand(route);
                ++side.expansions;
            }
        }
    }

    void stepForward() {
        step(forward_, backward_, [this](const Graph& route) {
            for (Edge* edge : route.getBack()->getToVertex()->outEdges) growForward(route, edge);
        });
    }

    void stepBackward() {
        // The forward step has just replaced the list, so positions from the previous round no
        // longer hold.
        indexForwardRoutes();
        step(backward_, forward_, [this](const Graph& route) {
            const Vertex* front = route.getFront()->getFromVertex();
            for (Edge* edge : front->inEdges) growBackward(route, edge);
            for (Edge* edge : unlistedStartEdges_) {
                if (edge->getToVertex() == front) growBackward(route, edge);
            }
        });
        // Joined routes are removed only after the step, because erasing one earlier would shift
        // the positions that the index refers to.
        eraseIf(forward_.routes, [](const Graph& route) { return route.getDepth() == 0; });
    }

    void growForward(const Graph& route, Edge* edge) {
        if (!budget_.spend(bytesOf(route)) || !isPassable(*edge)) return;
        Graph longer = route;
        if (!longer.pushBack(edge) || longer.getTotalWeight() > limit()) return;
        edge->getToVertex() == end_ ? keep(std::move(longer)) : forward_.add(std::move(longer));
    }

    void growBackward(const Graph& route, Edge* edge) {
        if (!budget_.spend(bytesOf(route)) || !isPassable(*edge)) return;
        Graph longer = route;
        if (!longer.pushFront(edge) || longer.getTotalWeight() > limit()) return;
        if (edge->getFromVertex() == start_) {
            keep(std::move(longer));
            return;
        }
        // Both joins are stored before they are tested, since a short-circuit would skip the
        // second after a success in the first. A route that joined anything is not grown further.
        const bool joinedForward = joinForwardRoutes(longer);
        const bool joinedFound = joinFoundRoutes(longer);
        if (!joinedForward && !joinedFound) backward_.add(std::move(longer));
    }

    void indexForwardRoutes() {
        forwardRoutesByEdge_.clear();
        for (std::size_t index = 0; index < forward_.routes.size(); ++index) {
            if (!budget_.spend(bytesOf(forward_.routes[index]))) return;
            for (const Edge* edge : forward_.routes[index].getEdges()) forwardRoutesByEdge_[edge].push_back(index);
        }
    }

    /// A forward route that is joined leaves an empty one in its place, which keeps the index valid.
    bool joinForwardRoutes(const Graph& tail) {
        // A set, because a forward route that shares several edges with the tail is listed once
        // for each of them but should be tried only once.
        std::set<std::size_t> partners;
        for (const Edge* edge : tail.getEdges()) {
            const auto shared = forwardRoutesByEdge_.find(edge);
            if (shared == forwardRoutesByEdge_.end()) continue;
            if (!budget_.spend(shared->second.size() * sizeof(Graph))) return false;
            partners.insert(shared->second.begin(), shared->second.end());
        }
        bool joined = false;
        for (const std::size_t index : partners) {
            Graph& head = forward_.routes[index];
            if (!affordsJoin(head, tail) || !head.connectGraph(tail)) continue;
            // connectGraph has extended head in place, so head is now the complete route and can
            // be moved out.
            keep(std::exchange(head, {}));
            joined = true;
        }
        return joined;
    }

    bool joinFoundRoutes(const Graph& tail) {
        bool joined = false;
        // keep inserts into the set being walked. Insertion into a std::set leaves iterators
        // valid, and a new route that sorts after the current one is visited in this same pass.
        for (const Graph& head : found_) {
            if (!affordsJoin(head, tail)) break;
            Graph route;
            if (!Graph::connectTwoGraph(head, tail, &route)) continue;
            keep(std::move(route));
            joined = true;
        }
        return joined;
    }

    bool affordsJoin(const Graph& head, const Graph& tail) {
        // Joining is charged by the number of edge pairs as well: a head of 10 edges and a tail of
        // 8 add 80 to the head's bytes.
        return budget_.spend(bytesOf(head) + head.getEdges().size() * tail.getEdges().size());
    }

    void keep(Graph route) {
        // The size is taken before the move empties the route, and it is charged only if the set
        // accepts the route.
        const std::size_t resultBytes = route.getEdges().size() * sizeof(PathNode);
        if (found_.insert(std::move(route)).second) budget_.spend(resultBytes);
    }

    double limit() const {
        // With a lightest route of 100 the limit is 130, so a longer route of 125 stays and one of
        // 131 is dropped. Finding a lighter route lowers the limit but removes nothing already
        // found.
        return found_.empty() ? std::numeric_limits<float>::max() : kDetourFactor * found_.begin()->getTotalWeight();
    }

    bool isFinished() const {
        if (forward_.routes.empty() || backward_.routes.empty() || budget_.isExhausted()) return true;
        // The slower side decides. With a lightest route of 6 edges, the search ends once both
        // sides have expanded at least 17 routes.
        const int expansions = std::min(forward_.expansions, backward_.expansions);
        return !found_.empty() && expansions > found_.begin()->getDepth() + kExtraExpansions;
    }

    const Vertex* start_;
    const Vertex* end_;
    /// A custom start's edges are not among its neighbours' in-edges, and the backward side must still reach it.
    std::vector<Edge*> unlistedStartEdges_;
    Side forward_;
    Side backward_;
    std::unordered_map<const Edge*, std::vector<std::size_t>> forwardRoutesByEdge_;
    std::set<Graph, Graph::Comparator> found_;
    WorkBudget budget_;
};

}  // namespace

// An unknown id, or the same vertex at both ends, gives no routes. The search holds raw pointers
// into this map, so the map must not change while it runs.
std::vector<PathResult> VertexMap::searchPossiblePath_v2(int from, int to, int /*unused1*/, int /*unused2*/) const {
    const Vertex* start = getVertexByID(from);
    const Vertex* end = getVertexByID(to);
    if (!start || !end || start == end) return {};
    std::vector<PathResult> routes = BalancedRouteSearch(start, end).run();
    for (PathResult& route : routes) shareOwnershipWith(route);
    return routes;
}

}  // namespace LUM
