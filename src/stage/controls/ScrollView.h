#pragma once

#include <optional>

#include "stage/scene/Node.h"

namespace stage {

/// A window of its own size onto a taller node, which a finger drags up and down. A flick coasts on, and stops dead at
/// either end. A drag that begins on a button inside scrolls, and is no click.
///
///      +---------+  ---
///      | content |   |  offset
///     ++---------++ ---
///     ||  view   ||
///     ++---------++
///      +---------+
class ScrollView : public Node {
public:
    static RefPtr<ScrollView> create() { return stage::create<ScrollView>(); }

    ~ScrollView() override;
    bool init() override;

    /// What is to scroll is added to this node.
    Node& getContent() const { return *content_; }
    void setScrolledSize(Size size);
    void setContentSize(Size size) override;

    /// Points of the content that are hidden above the view; at first 0.
    float getOffset() const { return offset_; }
    /// It is kept within the content.
    void setOffset(float offset);

    void update(float seconds) override;

protected:
    void beginDraw(Canvas& canvas, const Placement& at) override;
    void endDraw(Canvas& canvas) override;

private:
    /// Lengths are in the view's space.
    struct Drag {
        float fingerY = 0;
        float movedThisFrame = 0;
        bool isScrolling = false;  ///< Until then the touch may still be a tap.
    };

    bool press(const Touch& touch);
    void move(const Touch& touch);
    void takeOver(const Touch& touch);
    void coast(float seconds);
    void stop();

    RefPtr<Node> content_ = Node::create();
    float offset_ = 0;
    float speed_ = 0;  ///< Of the offset, in points a second.
    std::optional<Drag> drag_;
};

}  // namespace stage
