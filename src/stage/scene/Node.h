#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>

#include "stage/Color.h"
#include "stage/Create.h"
#include "stage/Geometry.h"
#include "stage/input/Listeners.h"
#include "stage/time/Action.h"

namespace stage {

class Camera;
class Canvas;
class Timeline;
struct NodeListeners;
struct Placement;

/// Something in a scene: a place, a size, children, and the actions, timers and listeners that end with it.
///
/// The anchor, a fraction of the content size, is the point that lies at the node's position and about which it scales
/// and turns. Children are placed from their parent's bottom-left corner.
///
/// Setting the value that a node already has does no work. Any callback may add or remove nodes, actions, timers and
/// listeners, its own included.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    static RefPtr<Node> create() { return stage::create<Node>(); }

    Node();
    ~Node() override;

    /// See `stage::create`.
    virtual bool init() { return true; }

    // Place

    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 position);
    virtual Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor);
    /// With true, the position is that of the bottom-left corner. Scaling and turning still go about the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);

    float getScale() const { return scale_.x; }
    Vec2 getScaleXY() const { return scale_; }
    void setScale(float scale) { setScaleXY({scale, scale}); }
    void setScaleXY(Vec2 scale);
    /// Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees);
    /// Degrees about the x axis. A negative angle leans the top away from the viewer.
    float getRotationX() const { return rotationX_; }
    void setRotationX(float degrees);

    // Looks

    virtual bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    /// Whether the node and all its ancestors are visible.
    bool isShown() const;

    std::uint8_t getOpacity() const { return tint_.a; }
    virtual void setOpacity(std::uint8_t opacity) { tint_.a = opacity; }
    Color getColor() const { return {tint_.r, tint_.g, tint_.b}; }
    /// The colour's alpha is not used.
    void setColor(Color color) { tint_ = {color.r, color.g, color.b, tint_.a}; }
    void setCascadeOpacityEnabled(bool enabled) { cascadesOpacity_ = enabled; }
    void setCascadeColorEnabled(bool enabled) { cascadesColor_ = enabled; }

    /// Orders the whole frame. Children do not inherit it.
    float getGlobalZOrder() const { return globalZ_; }
    virtual void setGlobalZOrder(float z) { globalZ_ = std::isnan(z) ? 0 : z; }
    /// Orders siblings; the negative ones lie behind their parent.
    int getLocalZOrder() const { return localZ_; }
    void setLocalZOrder(int z);

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Tree

    Node* getParent() const { return parent_; }
    /// In drawing order: by local z, then in the order added.
    const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
    /// The first with that tag, or null.
    Node* getChildByTag(int tag) const;
    /// The first with that name, or null.
    Node* getChildByName(std::string_view name) const;
    /// Takes the child from its old parent, if it has one. Without a `localZ` the child keeps its own.
    void addChild(RefPtr<Node> child, std::optional<int> localZ = std::nullopt);
    /// With `cleanup`, the actions and timers of the child and its descendants end; without, they wait.
    void removeChild(Node* child, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    /// Whether the node is part of the running scene.
    bool isRunning() const { return running_; }

    // Spaces. The world is the scene's space, which is the window's for all that lies flat.

    const glm::mat4& getNodeToWorldTransform() const;
    /// The upright box round the content rectangle, in the parent's space.
    Rect getBoundingBox() const;
    Vec2 convertToWorldSpace(Vec2 point) const;
    /// A node that is scaled to nothing gives (0, 0).
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    /// Where the camera's ray through a point of the window meets the node's plane, in the node's space.
    std::optional<Vec2> unproject(Vec2 windowPoint) const;
    /// Whether that lies in the content rectangle, borders included. Visibility is not asked; without area it is false.
    bool containsWindowPoint(Vec2 windowPoint) const;
    /// The same, seen through `camera`.
    bool containsWindowPoint(Vec2 windowPoint, const Camera& camera) const;

    // Time. It passes only while the node is running.

    /// The action reads its start values and counts as running at once. It first moves in the next frame.
    void runAction(ActionPtr action, int tag = kNoTag);
    void stopAllActions();
    void stopActionByTag(int tag);
    bool hasAction(int tag) const;
    bool hasActions() const;

    /// Calls `callback` every `intervalSeconds`, at most once a frame, with the time since its last call. It takes the
    /// place of the node's timer of that name.
    void schedule(std::string_view name, float intervalSeconds, std::function<void(float)> callback);
    void unschedule(std::string_view name);
    bool isScheduled(std::string_view name) const;

    /// Has `update` called on every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    // Input. A node has one listener of each kind, which is heard while the node is running; an empty one removes it.
    // A node that leaves in mid-touch hears `cancelled`, after `onExit`.

    void setTouchListener(TouchListener listener);
    void setMultiTouchListener(MultiTouchListener listener);
    void setAccelerationListener(AccelerationListener listener);
    /// Keeps a touch that this node's listener took for itself: everybody else who follows it hears `cancelled`.
    void takeOverTouch(int touchId);

    /// Draws the node and its descendants.
    void visit(Canvas& canvas) { visit(canvas, color::kWhite); }

protected:
    /// The node has joined, or is leaving, the running scene. Overrides need not call these.
    virtual void onEnter() {}
    virtual void onExit() {}

    /// Asked before a visible node's size is, for one whose size is costly to learn. With false, the node and its
    /// descendants are left out of this frame.
    virtual bool mayBeSeen(const Canvas& /*canvas*/, Color /*tint*/) const { return true; }

    /// Draws the node itself. It is called while the node is shown, also at opacity 0, and must not change the tree.
    virtual void draw(Canvas& /*canvas*/, const Placement& /*at*/) {}

    /// Called before and after the node and all its descendants are drawn, for a clip to be pushed and popped.
    virtual void beginDraw(Canvas& /*canvas*/, const Placement& /*at*/) {}
    virtual void endDraw(Canvas& /*canvas*/) {}

    /// For an override of `getContentSize` to call when its answer is going to change.
    void invalidateTransform();

private:
    friend class Director;
    friend class InputDispatcher;

    glm::mat4 nodeToParentTransform() const;
    void visit(Canvas& canvas, Color inheritedTint);

    /// Where the child is in `children_`, or where it belongs.
    std::vector<RefPtr<Node>>::iterator placeOf(const Node& child);
    void link(RefPtr<Node> child);
    void unlink(Node& child);
    /// What follows for a node that has lost its parent, and for its descendants.
    void leave(bool cleanup);
    void setRunning(bool running);
    void endActionsAndTimers();

    Timeline& timeline();
    NodeListeners& listeners();

    Vec2 position_{0};
    Size contentSize_;
    Vec2 anchor_{0};
    Vec2 scale_{1};
    float rotation_ = 0;
    float rotationX_ = 0;
    bool ignoresAnchor_ = false;
    mutable bool worldIsStale_ = true;  ///< When it is, so is that of every descendant.
    mutable glm::mat4 world_{1};

    Color tint_ = color::kWhite;
    bool visible_ = true;
    bool cascadesOpacity_ = false;
    bool cascadesColor_ = false;
    bool running_ = false;
    float globalZ_ = 0;
    int localZ_ = 0;
    int tag_ = kNoTag;
    std::string name_;

    Node* parent_ = nullptr;
    std::uint64_t arrival_ = 0;  ///< Orders siblings of one local z.
    std::vector<RefPtr<Node>> children_;

    // Most nodes never need these.
    std::unique_ptr<Timeline> timeline_;
    std::unique_ptr<NodeListeners> listeners_;
};

}  // namespace stage
