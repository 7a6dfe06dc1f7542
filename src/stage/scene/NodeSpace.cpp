// Where a node is: its place, its transforms and the way from one space to another.

#include <cmath>

#include <glm/common.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "stage/Director.h"
#include "stage/scene/Node.h"

namespace stage {
namespace {

/// Whether that changed it.
template <typename T>
bool assign(T& field, const T& value) {
    // A NaN equals nothing, not even itself, so a value that holds one counts as a change each
    // time it is set.
    if (field == value) return false;
    field = value;
    return true;
}

/// The cosine and the sine.
Vec2 direction(float degrees) {
    // The usual node neither turns nor leans, and this spares it the trigonometry.
    if (degrees == 0) return {1, 0};
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

// The w of 1 lets the translation act on the point. The resulting depth is dropped.
Vec2 transformed(const glm::mat4& transform, Vec2 point) {
    return {transform * glm::vec4(point, 0, 1)};
}

}  // namespace

void Node::setPosition(Vec2 position) {
    if (assign(position_, position)) invalidateTransform();
}

void Node::setContentSize(Size size) {
    if (assign(contentSize_, size)) invalidateTransform();
}

void Node::setAnchorPoint(Vec2 anchor) {
    if (assign(anchor_, anchor)) invalidateTransform();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (assign(ignoresAnchor_, ignore)) invalidateTransform();
}

void Node::setScaleXY(Vec2 scale) {
    if (assign(scale_, scale)) invalidateTransform();
}

void Node::setRotation(float degrees) {
    if (assign(rotation_, degrees)) invalidateTransform();
}

void Node::setRotationX(float degrees) {
    if (assign(rotationX_, degrees)) invalidateTransform();
}

void Node::invalidateTransform() {
    // A stale node has only stale descendants, so the walk may stop here. That keeps a run of
    // setter calls cheap: only the first one after a read goes through the subtree.
    if (worldIsStale_) return;
    worldIsStale_ = true;
    for (const RefPtr<Node>& child : children_) child->invalidateTransform();
}

// About the anchor: scale, lean, then turn. Depth is scaled like width. In that order, a descendant with the opposite
// scale, lean and turn of a tilted and turned map stands upright on it.
glm::mat4 Node::nodeToParentTransform() const {
    // Positive degrees turn clockwise while y points up, hence the minus. At 90 degrees `turn` is
    // about (0, -1), so the x axis points down.
    const Vec2 turn = direction(-rotation_);
    const Vec2 lean = direction(rotationX_);
    const glm::vec4 xAxis = glm::vec4(turn.x, turn.y, 0, 0) * scale_.x;
    const glm::vec4 yAxis = glm::vec4(-turn.y * lean.x, turn.x * lean.x, lean.y, 0) * scale_.y;
    // The absolute value keeps a node that is mirrored by a negative x scale from having its depth
    // turned round too.
    const glm::vec4 zAxis = glm::vec4(turn.y * lean.y, -turn.x * lean.y, lean.x, 0) * std::abs(scale_.x);

    const Vec2 pivot = anchor_ * getContentSize().toVec2();
    const glm::vec4 pivotInParent(ignoresAnchor_ ? position_ + pivot : position_, 0, 1);
    // The translation is chosen so that the pivot lands on `pivotInParent`. With size 100 x 50,
    // anchor (0.5, 0.5), position (200, 100) and scale 2, the pivot is (50, 25) and the
    // translation (200 - 100, 100 - 50) = (100, 50); the pivot then maps to 100 + 2 * 50 = 200 and
    // 50 + 2 * 25 = 100.
    return {xAxis, yAxis, zAxis, pivotInParent - xAxis * pivot.x - yAxis * pivot.y};
}

const glm::mat4& Node::getNodeToWorldTransform() const {
    if (worldIsStale_) {
        const glm::mat4 local = nodeToParentTransform();
        // Asking the parent first brings every ancestor up to date before this node's flag is
        // cleared. A fresh node below a stale one would break the early return in
        // `invalidateTransform`.
        world_ = parent_ ? parent_->getNodeToWorldTransform() * local : local;
        worldIsStale_ = false;
    }
    return world_;
}

Rect Node::getBoundingBox() const {
    const glm::mat4 toParent = nodeToParentTransform();
    const Size size = getContentSize();
    Vec2 low = transformed(toParent, {0, 0});
    Vec2 high = low;
    // A turn or a negative scale can make any corner the outermost. A 100 x 50 node at (0, 0) with
    // anchor (0, 0), turned by 90 degrees, reaches from (0, -100) to (50, 0).
    for (const Vec2 corner : {Vec2(size.width, 0), Vec2(0, size.height), size.toVec2()}) {
        const Vec2 point = transformed(toParent, corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Vec2 Node::convertToWorldSpace(Vec2 point) const {
    return transformed(getNodeToWorldTransform(), point);
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    const Vec2 point = transformed(glm::inverse(getNodeToWorldTransform()), worldPoint);
    // A matrix without an inverse yields infinities or NaNs, which are caught here.
    return isFinite(point) ? point : Vec2(0);
}

std::optional<Vec2> Node::unproject(Vec2 windowPoint) const {
    // The scenes' cameras differ only in their clip planes, which bend no ray.
    return Camera(director().getWindowSize()).unproject(windowPoint, getNodeToWorldTransform());
}

bool Node::containsWindowPoint(Vec2 windowPoint) const {
    return containsWindowPoint(windowPoint, Camera(director().getWindowSize()));
}

bool Node::containsWindowPoint(Vec2 windowPoint, const Camera& camera) const {
    const Size size = getContentSize();
    // This comes before the transform is asked for, so a node without area costs no matrix work.
    if (size.width <= 0 || size.height <= 0) return false;
    const std::optional<Vec2> point = camera.unproject(windowPoint, getNodeToWorldTransform());
    return point && Rect::of(size).contains(*point);
}

}  // namespace stage
