#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "data/records/Path.h"
#include "route/search/BaseVertex.h"

namespace LUM {

/// Path records packed into flat arrays for searching. It never changes, so all searches of a venue share one.
class PackedNetwork {
public:
    /// Which edges of a vertex: those out of it, or those into it.
    enum class Side { Out, In };

    /// A path as seen from one of its ends.
    struct Arc {
        int neighbour;  ///< The other end's index.
        unsigned path;  ///< The record's index.
        double weight;
    };

    struct Arcs {
        const Arc* first = nullptr;
        const Arc* last = nullptr;

        const Arc* begin() const { return first; }
        const Arc* end() const { return last; }
    };

    /// A path whose duration is negative or not finite is logged and left out.
    explicit PackedNetwork(const std::vector<Data::Path>& paths);

    /// In the order in which the paths name them.
    const std::vector<BaseVertex>& vertices() const { return vertices_; }
    /// Null when no path names `id`.
    const BaseVertex* find(int id) const;
    std::size_t pathCount() const { return pathCount_; }

    /// Arcs to one neighbour lie together, the latest record first. An index beyond the vertices has none.
    Arcs arcs(int index, Side side) const {
        if (static_cast<std::size_t>(index) >= vertices_.size()) return {};
        const Rows& rows = side == Side::Out ? out_ : in_;
        return {rows.arcs.data() + rows.start[index], rows.arcs.data() + rows.start[index + 1]};
    }

private:
    struct Link {
        int from;
        int to;
        unsigned path;
        double weight;
    };

    /// The arcs of vertex i are arcs[start[i]] up to arcs[start[i + 1]].
    struct Rows {
        std::vector<unsigned> start;
        std::vector<Arc> arcs;
    };

    int obtainIndex(int id);
    Rows pack(const std::vector<Link>& links, int Link::*owner, int Link::*neighbour) const;

    std::size_t pathCount_;
    std::vector<BaseVertex> vertices_;
    std::unordered_map<int, int> indexById_;
    Rows out_;
    Rows in_;
};

}  // namespace LUM
