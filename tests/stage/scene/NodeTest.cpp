/*
 * Checks the scene tree: drawing order, the passing on of opacity and colour, refused additions,
 * and entering and leaving while callbacks change the tree. Probe nodes report the calls they
 * receive through hooks, which write short words into the trace. Composing a frame produces the
 * drawing words, while adding and removing nodes in the running scene produces those with + and -.
 */
#include <functional>
#include <string>

#include "stage/scene/Node.h"
#include "stage/time/Actions.h"
#include "support/LogRecorder.h"
#include "support/stage/SceneTest.h"

namespace stage {
namespace {

struct Probe : Node {
    void onEnter() override { entered(); }
    void onExit() override { exited(); }
    void beginDraw(Canvas&, const Placement&) override { opened(); }
    void endDraw(Canvas&) override { closed(); }
    void draw(Canvas&, const Placement& at) override {
        tint = at.tint;
        drawn();
    }

    using Hook = std::function<void()>;
    // The defaults do nothing instead of being empty, because calling an empty std::function
    // throws.
    Hook entered = [] {}, exited = [] {}, opened = [] {}, closed = [] {}, drawn = [] {};
    Color tint;
};

class NodeTree : public LUM::test::SceneTest {
protected:
    RefPtr<Probe> probe(const std::string& name) {
        RefPtr<Probe> node = create<Probe>();
        node->entered = noting("+" + name);
        node->exited = noting("-" + name);
        node->drawn = noting(name);
        return node;
    }

    std::string drawOrder() {
        // Throws away the words left by entering nodes, so that only the drawing is compared.
        takeTrace();
        director().compose();
        return takeTrace();
    }
};

TEST_F(NodeTree, DrawsByLocalZThenInTheOrderAdded) {
    const auto parent = probe("P"), a = probe("a"), b = probe("b"), c = probe("c"), d = probe("d");
    parent->opened = noting("(");
    parent->closed = noting(")");
    scene->addChild(parent);
    parent->addChild(a, 1);
    parent->addChild(b);
    parent->addChild(c, -1);
    parent->addChild(d);
    // The parent draws itself after its children with negative Z and before the others; b and d
    // share Z 0 and keep the order in which they were added.
    EXPECT_EQ(drawOrder(), "( c P b d a )");

    // With equal Z, a returns to its place as the first child added, not to the end.
    a->setLocalZOrder(0);
    EXPECT_EQ(drawOrder(), "( c P a b d )");
    // Adding b to the parent that it already has does not make it draw twice.
    parent->addChild(b);
    d->removeFromParent();
    c->setVisible(false);
    // Opacity 0 does not keep a node from being drawn; only being invisible does, as c shows.
    parent->setOpacity(0);
    EXPECT_EQ(drawOrder(), "( P a b )");

    parent->setVisible(false);
    EXPECT_EQ(drawOrder(), "");
    EXPECT_FALSE(a->isShown());
}

TEST_F(NodeTree, OpacityAndColourReachChildrenOnlyWhereTheyCascade) {
    auto* parent = addTo(scene);
    auto* child = addTo<Probe>(parent);
    auto* grandchild = addTo<Probe>(child);
    parent->setColor(color::kYellow);
    parent->setOpacity(128);
    child->setOpacity(128);

    // Where opacity cascades, the two halves multiply: 128 * 128 / 255 is about 64. The child
    // itself never cascades, so the grandchild stays white in each case.
    const struct {
        bool opacity, colour;
        Color expected;
    } cases[] = {
        {false, false, {255, 255, 255, 128}},
        {true, false, {255, 255, 255, 64}},
        {false, true, {255, 255, 0, 128}},
        {true, true, {255, 255, 0, 64}},
    };
    for (const auto& [opacity, colour, expected] : cases) {
        parent->setCascadeOpacityEnabled(opacity);
        parent->setCascadeColorEnabled(colour);
        director().compose();
        EXPECT_EQ(child->tint, expected);
        EXPECT_EQ(grandchild->tint, color::kWhite);
    }
}

TEST_F(NodeTree, RefusesNullAndCycles) {
    const LUM::test::LogRecorder log;
    Node* parent = addTo(scene);
    Node* child = addTo(parent);
    child->setTag(7);

    child->addChild(nullptr);
    child->addChild(child);
    child->addChild(parent);
    // The child belongs to parent and not to the scene, so this does nothing and logs no error.
    scene->removeChild(child);

    EXPECT_EQ(log.errors().size(), 3U);
    EXPECT_EQ(parent->getParent(), scene.get());
    EXPECT_EQ(parent->getChildByTag(7), child);
    EXPECT_EQ(scene->getChildByTag(7), nullptr);
}

TEST_F(NodeTree, EntersAndLeavesOnceWhateverTheCallbacksDoToTheTree) {
    const auto parent = probe("P"), a = probe("a"), b = probe("b"), late = probe("late");
    parent->addChild(a);
    parent->addChild(b);
    // While the children are being entered, b is taken out before its turn and late is put in. So
    // b reports neither entering nor leaving, and late enters once.
    a->entered = [&] {
        b->removeFromParent();
        parent->addChild(late);
    };
    scene->addChild(parent);
    EXPECT_EQ(takeTrace(), "+P +late");

    // The move happens in the middle of the removal. As late goes from one running parent to
    // another, it neither leaves nor enters again, and its action goes on.
    a->exited = [&] { scene->addChild(late); };
    late->runAction(action::delay(1));
    parent->removeAllChildren();
    EXPECT_EQ(takeTrace(), "");
    EXPECT_TRUE(late->isRunning());
    EXPECT_TRUE(late->hasActions());

    // This removes a parent that is itself being removed by the scene; it must still leave only
    // once.
    late->exited = [&] { parent->removeFromParent(); };
    scene->removeAllChildren();
    EXPECT_EQ(takeTrace(), "-P");
}

TEST_F(NodeTree, AChildOutlivesItsParent) {
    Node* parent = addTo(scene);
    parent->setPosition({10, 10});
    // This reference keeps the child alive after its parent is gone. The child must then forget
    // the parent, so that its coordinates no longer include the offset of (10, 10).
    const RefPtr<Node> child = addTo(parent);
    EXPECT_EQ(child->convertToWorldSpace({0, 0}), Vec2(10, 10));

    parent->removeFromParent();
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(child->convertToWorldSpace({0, 0}), Vec2(0, 0));
}

}  // namespace
}  // namespace stage
