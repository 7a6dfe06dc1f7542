/*
 * Lays nodes out one after another along a direction, with both public functions sharing one
 * routine. A column runs along (0, -1), so later nodes lie lower; lengths are measured along the
 * absolute direction.
 */
#include "stage/controls/Alignment.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace stage {
namespace {

void alignAlong(Vec2 direction, const std::vector<RefPtr<Node>>& nodes, float spacing) {
    const auto lengthOf = [axis = glm::abs(direction)](const Node& node) {
        return glm::dot(node.getContentSize().toVec2() * node.getScaleXY(), axis);
    };
    // Starting at minus one spacing leaves gaps only between nodes. Lengths 10 and 20 with spacing
    // 5 total 35, so the edge starts at -17.5 and the centres fall at -12.5 and 7.5.
    float total = -spacing;
    for (const auto& node : nodes) total += lengthOf(*node) + spacing;

    float edge = -total / 2;
    for (const auto& node : nodes) {
        const float length = lengthOf(*node);
        node->setPosition(direction * (edge + length / 2));
        edge += length + spacing;
    }
}

}  // namespace

void alignInRow(const std::vector<RefPtr<Node>>& nodes, float spacing) {
    alignAlong({1, 0}, nodes, spacing);
}

void alignInColumn(const std::vector<RefPtr<Node>>& nodes, float spacing) {
    alignAlong({0, -1}, nodes, spacing);
}

}  // namespace stage
