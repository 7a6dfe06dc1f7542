#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace LUM {

/// Finds the first record with an id in constant time. It keeps places rather than pointers, so the list may be moved
/// or copied, but not changed.
class IdIndex {
public:
    IdIndex() = default;

    template <typename Record>
    explicit IdIndex(const std::vector<Record>& records) {
        places_.reserve(records.size());
        for (std::size_t place = 0; place < records.size(); ++place) places_.try_emplace(records[place].getId(), place);
    }

    /// Null when there is none. `records` is the list that was indexed.
    template <typename Records>
    auto* find(Records& records, int id) const {
        const auto found = places_.find(id);
        return found == places_.end() ? nullptr : &records[found->second];
    }

private:
    std::unordered_map<int, std::size_t> places_;
};

}  // namespace LUM
