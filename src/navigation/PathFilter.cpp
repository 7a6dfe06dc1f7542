/*
 * Sorts a venue's restricted paths into groups once, so that closing the unusable ones for a
 * search takes one rule check per group. The constructor files the indices of paths with opening
 * times or a special type; `closeUnusablePaths` then puts the first path of a group to `isUsable`
 * and closes the whole group in the graph if it fails.
 */
#include "navigation/PathFilter.h"

#include <map>
#include <utility>

#include "base/Containers.h"
#include "route/Edge.h"

namespace LUM {
namespace {

/// Orders paths by all that `isUsable` reads of them.
struct ByRules {
    // Has to compare whatever `isUsable` reads: a group is judged by its first path alone.
    bool operator()(const Data::Path* a, const Data::Path* b) const {
        if (a->getPathTypeId() != b->getPathTypeId()) return a->getPathTypeId() < b->getPathTypeId();
        return a->getTimeSlots() < b->getTimeSlots();
    }
};

}  // namespace

bool isUsable(const Data::Path& path, BestPathMode mode, const Data::Moment& moment) {
    const Edge::PathType type{path.getPathTypeId()};
    if (mode == BestPathMode::LiftOnly) return !isEscalator(type) && !isStairs(type);
    if (mode == BestPathMode::NoLift && isLift(type)) return false;
    // No slots means no limit; otherwise one matching slot is enough.
    return path.getTimeSlots().empty() ||
           anyOf(path.getTimeSlots(), [&](const Data::TimeSlot& slot) { return slot.isInTimeSlot(moment); });
}

PathFilter::PathFilter(const DataManager& venue) : paths_(venue.paths()) {
    std::map<const Data::Path*, std::vector<unsigned>, ByRules> groups;
    for (unsigned index = 0; index < paths_.size(); ++index) {
        const Data::Path& path = paths_[index];
        if (!path.getTimeSlots().empty() || isSpecial(Edge::PathType{path.getPathTypeId()}))
            groups[&path].push_back(index);
    }
    for (auto& [path, indices] : groups) restrictedAlike_.push_back(std::move(indices));
}

void PathFilter::closeUnusablePaths(::Graph& graph, BestPathMode mode, const Data::Moment& moment) const {
    for (const std::vector<unsigned>& indices : restrictedAlike_) {
        if (isUsable(paths_[indices.front()], mode, moment)) continue;
        for (const unsigned index : indices) graph.close_path(index);
    }
}

}  // namespace LUM
