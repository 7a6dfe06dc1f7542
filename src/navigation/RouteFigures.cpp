/*
 * Reads times, distances, traits and static-map links off a route without changing it.
 * `measureRoute` and `staticMapAhead` go by the route's own edges in travel order.
 * `wholePathSeconds` and `traitsOf` work on the venue records behind those edges, which
 * `venuePathsOf` collects, so a path that the route follows over several edges counts once.
 */
#include "navigation/RouteFigures.h"

#include <algorithm>
#include <vector>

#include "base/Containers.h"
#include "base/Log.h"
#include "route/VertexMap.h"

namespace LUM {
namespace {

/// The records of the paths that the route touches, each once and in document order.
std::vector<const Data::Path*> venuePathsOf(const PathResult& route) {
    std::vector<const Data::Path*> paths;
    for (const PathNode& node : route.nodes) {
        const Edge* edge = route.venueEdgeOf(node);
        const std::optional<unsigned> pathIndex = edge ? edge->getPathIndex() : std::nullopt;
        if (pathIndex) paths.push_back(&route.graph->getPaths()[*pathIndex]);
    }
    // Sorting the pointers brings equal ones together, which `unique` needs to drop all repeats.
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

}  // namespace

RouteFigures measureRoute(const PathResult& route) {
    RouteFigures figures;
    for (std::size_t step = 0; step < route.nodes.size(); ++step) {
        const Edge* edge = route.nodes[step].nextEdge();
        if (!edge) continue;
        figures.seconds += edge->getWeight();
        figures.metres += edge->getDistance();

        // After the first special edge only the totals go on growing.
        if (isSpecial(figures.specialPathType)) continue;
        if (isSpecial(edge->getPathType())) {
            figures.specialPathType = edge->getPathType();
            figures.specialEdgeId = edge->getId();
            figures.specialStep = step;
        } else {
            // Edges of 10 m and 5 m before a lift leave 15 here. If the lift is the first edge,
            // this stays 0.
            figures.metresToSpecial = figures.metres;
        }
    }
    return figures;
}

float wholePathSeconds(const PathResult& route) {
    float seconds = 0;
    for (const Data::Path* path : venuePathsOf(route)) seconds += path->getDuration();
    return seconds;
}

RouteTraits traitsOf(const PathResult& route, const Data::Moment& moment) {
    RouteTraits traits;
    for (const PathNode& node : route.nodes) {
        logDebug("1. next edge Id : %d", node.getNextEdgeId());
        traits.changesFloor |= node.current->mapId != route.nodes.front().current->mapId;
    }

    const std::vector<const Data::Path*> paths = venuePathsOf(route);
    for (const Data::Path* path : paths) {
        const Edge::PathType type{path->getPathTypeId()};
        logDebug("2. find path Id : %d", path->getId());
        if (isLift(type)) logDebug("Lift type, path id %d", path->getId());
        traits.usesLift |= isLift(type);
        traits.usesEscalatorOrStairs |= isEscalator(type) || isStairs(type);
    }

    const auto endsSoon = [&](const Data::TimeSlot& slot) { return slot.willChangeEscalatorDirection(moment); };
    for (const Data::Path* path : paths) {
        if (path->getTimeSlots().empty()) continue;
        logDebug("3. timeSlots.size() : %d", static_cast<int>(path->getTimeSlots().size()));
        // Counts paths, not slots: two slots about to end on one path add 1.
        if (anyOf(path->getTimeSlots(), endsSoon)) ++traits.pathsAboutToChange;
    }
    return traits;
}

std::optional<int> staticMapAhead(const PathResult& route, int mapId, float metres) {
    float covered = 0;
    for (const PathNode& node : route.nodes) {
        const Edge* edge = node.nextEdge();
        if (!edge) continue;
        covered += edge->getDistance();
        // The link's own length is already included, so a link has to end before the limit. With a
        // limit of 10 m, a link of 3 m that begins at 8 m reaches 11 and ends the search. Links on
        // other floors are passed over.
        if (covered >= metres) break;
        if (edge->getPathType() == Edge::PathType::StaticMapLink && node.current->mapId == mapId) {
            return node.next->mapId;
        }
    }
    return std::nullopt;
}

}  // namespace LUM
