#pragma once

#include <cstddef>
#include <vector>

#include "base/Containers.h"
#include "route/Edge.h"

namespace LUM {

/// The edges out of a vertex, or into it, newest first. It does not own them.
class EdgeList {
public:
    auto begin() const { return oldestFirst_.rbegin(); }
    auto end() const { return oldestFirst_.rend(); }
    std::size_t size() const { return oldestFirst_.size(); }
    bool empty() const { return oldestFirst_.empty(); }

    /// Returns false, and adds nothing, when the list holds an equivalent edge.
    bool insert(Edge* edge) {
        const auto isEquivalent = [edge](const Edge* held) { return Edge::Comparator::equivalent(*held, *edge); };
        if (anyOf(oldestFirst_, isEquivalent)) return false;
        if (oldestFirst_.empty()) oldestFirst_.reserve(kUsualSize);
        oldestFirst_.push_back(edge);
        return true;
    }

    void erase(const Edge* edge) {
        eraseIf(oldestFirst_, [edge](const Edge* held) { return held == edge; });
    }

    void clear() { oldestFirst_.clear(); }

private:
    static constexpr std::size_t kUsualSize = 4;  // A crossing.

    std::vector<Edge*> oldestFirst_;
};

}  // namespace LUM
