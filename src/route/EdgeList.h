#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "base/Containers.h"
#include "route/Edge.h"

namespace LUM {

/// The edges out of a vertex, or into it, newest first. It does not own them.
///
/// Each edge is kept with its far end, the vertex that it leads to or comes from, so that finding an edge by its ends
/// reads no other edge: in a large venue each would be a cache miss.
class EdgeList {
    struct Entry {
        Edge* edge;
        const Vertex* farEnd;
    };
    using Entries = std::vector<Entry>;

public:
    /// The end of its edges that a list keeps beside them: the one away from its own vertex.
    enum class FarEnd { From, To };

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Edge*;
        using difference_type = std::ptrdiff_t;
        using pointer = Edge* const*;
        using reference = Edge* const&;

        explicit Iterator(const Entries::const_reverse_iterator& at) : at_(at) {}
        reference operator*() const { return at_->edge; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) { return Iterator(at_++); }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }
        bool operator!=(const Iterator& other) const { return at_ != other.at_; }

    private:
        Entries::const_reverse_iterator at_;
    };

    explicit EdgeList(FarEnd farEnd) : farEnd_(farEnd) {}

    Iterator begin() const { return Iterator(oldestFirst_.rbegin()); }
    Iterator end() const { return Iterator(oldestFirst_.rend()); }
    std::size_t size() const { return oldestFirst_.size(); }
    bool empty() const { return oldestFirst_.empty(); }

    /// Returns false, and adds nothing, when the list holds an equivalent edge.
    bool insert(Edge* edge) {
        const Vertex* farEnd = farEndOf(*edge);
        const auto isEquivalent = [edge, farEnd](const Entry& held) {
            return held.farEnd == farEnd && Edge::Comparator::equivalent(*held.edge, *edge);
        };
        if (anyOf(oldestFirst_, isEquivalent)) return false;
        if (oldestFirst_.empty()) oldestFirst_.reserve(kUsualSize);
        oldestFirst_.push_back({edge, farEnd});
        return true;
    }

    void erase(const Edge* edge) {
        eraseIf(oldestFirst_, [edge](const Entry& held) { return held.edge == edge; });
    }

    void clear() { oldestFirst_.clear(); }

    /// The newest edge whose far end is `vertex`, or null.
    Edge* newestWith(const Vertex* vertex) const {
        const Entry* found = findLast(oldestFirst_, [vertex](const Entry& held) { return held.farEnd == vertex; });
        return found ? found->edge : nullptr;
    }

private:
    static constexpr std::size_t kUsualSize = 4;  // A crossing.

    const Vertex* farEndOf(const Edge& edge) const {
        return farEnd_ == FarEnd::To ? edge.getToVertex() : edge.getFromVertex();
    }

    FarEnd farEnd_;
    Entries oldestFirst_;
};

}  // namespace LUM
