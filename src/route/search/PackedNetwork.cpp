/*
 * Packs path records into two tables of arcs, one grouped by start vertex and one by end vertex,
 * so that either side of a vertex is one contiguous range. Every id gets its index before packing
 * begins, because the row table is sized by the number of vertices.
 */
#include "route/search/PackedNetwork.h"

#include <algorithm>
#include <numeric>

#include "base/Log.h"
#include "route/BaseEdge.h"

namespace LUM {

PackedNetwork::PackedNetwork(const std::vector<Data::Path>& paths) : pathCount_(paths.size()) {
    std::vector<Link> links;
    links.reserve(paths.size());
    for (unsigned i = 0; i < paths.size(); ++i) {
        const Data::Path& path = paths[i];
        // Both ends are registered before the duration is checked, so a path that is left out
        // still contributes its vertices.
        const int from = obtainIndex(path.getStartNodeId());
        const int to = obtainIndex(path.getEndNodeId());
        if (isSearchableWeight(path.getDuration())) {
            links.push_back({from, to, i, path.getDuration()});
        } else {
            logError("Path %d has the duration %g and is left out of route searches", path.getId(), path.getDuration());
        }
    }
    out_ = pack(links, &Link::from, &Link::to);
    in_ = pack(links, &Link::to, &Link::from);
}

const BaseVertex* PackedNetwork::find(int id) const {
    const auto found = indexById_.find(id);
    return found == indexById_.end() ? nullptr : &vertices_[found->second];
}

int PackedNetwork::obtainIndex(int id) {
    const auto [entry, isNew] = indexById_.try_emplace(id, static_cast<int>(vertices_.size()));
    if (isNew) vertices_.push_back({id, entry->second});
    return entry->second;
}

PackedNetwork::Rows PackedNetwork::pack(const std::vector<Link>& links, int Link::*owner, int Link::*neighbour) const {
    Rows rows{std::vector<unsigned>(vertices_.size() + 1), std::vector<Arc>(links.size())};
    // Counting one place further on makes the sums start offsets: owners 0, 2, 0 among three
    // vertices count as {0, 2, 0, 1} and sum to {0, 2, 2, 3}.
    for (const Link& link : links) ++rows.start[link.*owner + 1];
    std::partial_sum(rows.start.begin(), rows.start.end(), rows.start.begin());

    // A copy, since filling advances the slots while `start` must keep the row bounds.
    std::vector<unsigned> nextSlot = rows.start;
    for (const Link& link : links) rows.arcs[nextSlot[link.*owner]++] = {link.*neighbour, link.path, link.weight};

    const auto byNeighbourThenLatest = [](const Arc& a, const Arc& b) {
        return a.neighbour != b.neighbour ? a.neighbour < b.neighbour : a.path > b.path;
    };
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        std::sort(rows.arcs.begin() + rows.start[i], rows.arcs.begin() + rows.start[i + 1], byNeighbourThenLatest);
    }
    return rows;
}

}  // namespace LUM
