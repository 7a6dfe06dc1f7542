#include "navigation/PathFilter.h"

#include <map>
#include <tuple>
#include <utility>

#include "base/Containers.h"
#include "route/Edge.h"

namespace LUM {
namespace {

/// Orders paths by all that `isUsable` reads of them.
struct ByRules {
    bool operator()(const Data::Path* a, const Data::Path* b) const {
        return std::tie(a->pathTypeId, a->timeSlots) < std::tie(b->pathTypeId, b->timeSlots);
    }
};

}  // namespace

bool isUsable(const Data::Path& path, BestPathMode mode, const Data::Moment& moment) {
    const Edge::PathType type{path.pathTypeId};
    if (mode == BestPathMode::LiftOnly) return !isEscalator(type) && !isStairs(type);
    if (mode == BestPathMode::NoLift && isLift(type)) return false;
    return path.timeSlots.empty() ||
           anyOf(path.timeSlots, [&](const Data::TimeSlot& slot) { return slot.isInTimeSlot(moment); });
}

PathFilter::PathFilter(const DataManager& venue) : paths_(venue.paths()) {
    std::map<const Data::Path*, std::vector<unsigned>, ByRules> groups;
    for (unsigned index = 0; index < paths_.size(); ++index) {
        const Data::Path& path = paths_[index];
        if (!path.timeSlots.empty() || isSpecial(Edge::PathType{path.pathTypeId})) groups[&path].push_back(index);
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
