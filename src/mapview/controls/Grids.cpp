/*
 * Places nodes in rows or columns around the window's centre. Both layouts first cut the flat list
 * into groups by the counts and measure each group; then they sum the group sizes to find the
 * starting edge and step on from there. Counts that do not fit yield no groups, so the loops that
 * move nodes have nothing to do.
 */
#include "mapview/controls/Grids.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "base/Containers.h"
#include "base/Log.h"
#include "stage/Director.h"

namespace LUM {
namespace {

using namespace stage;
using Nodes = std::vector<RefPtr<Node>>;

constexpr float kNarrowGap = 5;
constexpr float kWideGap = 10;

/// A row or a column. Its sizes are whole points.
struct Group {
    Nodes nodes;
    float widest = 0;
    float tallest = 0;
    float summedHeight = 0;
};

/// Empty when the counts do not fit.
std::vector<Group> groupsOf(const Nodes& nodes, const std::vector<int>& counts) {
    // Summed in 64 bits, so that large counts do not overflow an int. The sum is not enough by
    // itself: {3, -1} adds up to 2 but cannot be cut into groups.
    const std::int64_t total = std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
    if (total != static_cast<std::int64_t>(nodes.size()) || anyOf(counts, [](int count) { return count < 1; })) {
        logError("The counts of a grid must be positive and add up to its %zu nodes", nodes.size());
        return {};
    }

    std::vector<Group> groups;
    auto first = nodes.begin();
    for (const int count : counts) {
        Group& group = groups.emplace_back();
        group.nodes.assign(first, first + count);
        first += count;
        for (const auto& node : group.nodes) {
            const Size size = node->getContentSize();
            group.widest = std::max(group.widest, std::trunc(size.width));
            group.tallest = std::max(group.tallest, std::trunc(size.height));
            group.summedHeight += std::trunc(size.height);
        }
    }
    return groups;
}

float wholeHalf(float length) {
    return std::trunc(length / 2);
}

}  // namespace

void fillRows(const Nodes& nodes, const std::vector<int>& counts) {
    const std::vector<Group> rows = groupsOf(nodes, counts);
    const float windowWidth = director().getWindowSize().width;
    // Starting one gap below zero cancels the surplus gap of the loop: rows 40 and 30 high give -5
    // + 45 + 35 = 75.
    float height = -kNarrowGap;
    for (const Group& row : rows) height += row.tallest + kNarrowGap;

    float top = wholeHalf(height);
    for (const Group& row : rows) {
        // One more step than nodes leaves equal space at both ends: three nodes in a window 400
        // wide stand at -100, 0 and 100.
        const float step = windowWidth / (row.nodes.size() + 1);
        float x = -windowWidth / 2;
        for (const auto& node : row.nodes) {
            x += step;
            node->setPosition({x, top - node->getContentSize().height / 2});
        }
        top -= row.tallest + kNarrowGap;
    }
}

// The grid is measured with one gap and laid out with the other, along both axes.
void fillColumns(const Nodes& nodes, const std::vector<int>& counts) {
    const std::vector<Group> columns = groupsOf(nodes, counts);
    const float windowBottom = -director().getWindowSize().height / 2;
    float width = -kWideGap;
    for (const Group& column : columns) width += column.widest + kWideGap;

    float left = -wholeHalf(width);
    for (const Group& column : columns) {
        // The first node is the highest of its column. Two nodes 40 high in a window of 480 start
        // from -240 + 80 + 5 = -155.
        float y = windowBottom + column.summedHeight + kNarrowGap * (column.nodes.size() - 1);
        for (const auto& node : column.nodes) {
            node->setPosition({left + wholeHalf(column.widest), y});
            y -= node->getContentSize().height + kWideGap;
        }
        left += column.widest + kNarrowGap;
    }
}

}  // namespace LUM
