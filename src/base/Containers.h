/*
 * Short forms of standard algorithms over a whole range, for searching it and for erasing from it.
 */
#pragma once

#include <algorithm>
#include <iterator>

namespace LUM {

template <typename Range, typename Value>
bool contains(const Range& range, const Value& value) {
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

template <typename Range, typename Predicate>
bool anyOf(const Range& range, Predicate matches) {
    return std::any_of(std::begin(range), std::end(range), matches);
}

/// The first element that matches, or null.
template <typename Range, typename Predicate>
auto* findFirst(Range& range, Predicate matches) {
    // The pointer leads into the range itself, so it lasts only as long as the element stays in
    // place.
    const auto found = std::find_if(std::begin(range), std::end(range), matches);
    return found == std::end(range) ? nullptr : &*found;
}

/// The last element that matches, or null.
template <typename Range, typename Predicate>
auto* findLast(Range& range, Predicate matches) {
    // Searches from the back, so it stops at the last match without visiting the elements before
    // it.
    const auto found = std::find_if(std::rbegin(range), std::rend(range), matches);
    return found == std::rend(range) ? nullptr : &*found;
}

template <typename Sequence, typename Predicate>
void eraseIf(Sequence& sequence, Predicate matches) {
    // remove_if only moves the kept elements forward, in their order; erase then cuts off the
    // leftover tail.
    sequence.erase(std::remove_if(sequence.begin(), sequence.end(), matches), sequence.end());
}

}  // namespace LUM
