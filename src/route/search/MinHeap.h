#pragma once

#include <cstddef>
#include <vector>

/// A binary min-heap, for the open vertices of a search.
///
/// A pop takes the lesser child all the way down to a leaf without comparing it to the element that fills the hole,
/// then lifts that element the little way up that it needs. That saves a comparison on each level, and the child is
/// chosen by arithmetic rather than by a branch, whose outcome would be a coin toss. Under a strict order the heap
/// gives the same sequence as any other.
template <typename T>
class MinHeap {
public:
    bool empty() const { return items_.empty(); }
    const T& top() const { return items_.front(); }

    void push(const T& item) {
        items_.push_back(item);
        siftUp(items_.size() - 1, item);
    }

    void pop() {
        const T last = items_.back();
        items_.pop_back();
        const std::size_t count = items_.size();
        if (count == 0) return;

        std::size_t hole = 0;
        for (std::size_t child = 1; child + 1 < count; child = 2 * hole + 1) {
            child += static_cast<std::size_t>(items_[child + 1] < items_[child]);
            items_[hole] = items_[child];
            hole = child;
        }
        if (const std::size_t child = 2 * hole + 1; child < count) {
            items_[hole] = items_[child];
            hole = child;
        }
        siftUp(hole, last);
    }

    /// Keeps the memory for the next use.
    void clear() { items_.clear(); }

private:
    void siftUp(std::size_t hole, const T& item) {
        while (hole > 0) {
            const std::size_t parent = (hole - 1) / 2;
            if (!(item < items_[parent])) break;
            items_[hole] = items_[parent];
            hole = parent;
        }
        items_[hole] = item;
    }

    std::vector<T> items_;
};
