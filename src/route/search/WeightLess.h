#pragma once

/// Orders whatever has a weight, lightest first.
struct WeightLess {
    template <typename T>
    bool operator()(const T& a, const T& b) const {
        return a.weight < b.weight;
    }
};
