#pragma once

#include <memory>
#include <optional>

#include "data/DataManager.h"

namespace LUM {

/// Something that is derived from the loaded venue: made on first use, and again after the venue has been replaced.
template <typename Derived>
class PerVenue {
public:
    /// Lasts until the next venue is loaded.
    const Derived& get() const {
        const DataManager& venue = venueData();
        if (!derived_ || madeFor_.lock() != venue.vertexMap()) {
            derived_.emplace(venue);
            madeFor_ = venue.vertexMap();
        }
        return *derived_;
    }

private:
    mutable std::optional<Derived> derived_;
    mutable std::weak_ptr<VertexMap> madeFor_;
};

}  // namespace LUM
