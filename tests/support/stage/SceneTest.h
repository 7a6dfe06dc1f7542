#pragma once

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "stage/Director.h"
#include "support/stage/FreshStage.h"

namespace LUM::test {

/// An empty running scene in a window of 400 by 600 points, without a GL context, and a trace for callbacks to write.
class SceneTest : public testing::Test {
protected:
    static constexpr stage::Size kWindow{400, 600};

    SceneTest() {
        resetStage();
        stage::director().setWindowSize(kWindow);
        stage::director().setSurfacePixels(kWindow * 2);
        scene = runNewScene();
    }
    ~SceneTest() override {
        stage::director().resume();
        runNewScene();
    }

    static void frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) stage::director().advance(seconds);
    }
    static void frame(float seconds = 0) { frames(1, seconds); }

    static RefPtr<stage::Scene> runNewScene() {
        RefPtr<stage::Scene> next = stage::Scene::create();
        stage::director().runScene(next);
        frame();
        return next;
    }

    /// A new node that only its parent holds.
    template <typename T = stage::Node, typename... Arguments>
    static T* addTo(stage::Node* parent, Arguments&&... arguments) {
        const RefPtr<T> node = stage::create<T>(std::forward<Arguments>(arguments)...);
        parent->addChild(node);
        return node.get();
    }

    void note(const std::string& word) { trace_ += trace_.empty() ? word : " " + word; }
    /// A callback of any signature that notes the word.
    auto noting(const std::string& word) {
        return [this, word](auto&&...) { note(word); };
    }
    /// The words noted since the last call.
    std::string takeTrace() { return std::exchange(trace_, {}); }

    RefPtr<stage::Scene> scene;

private:
    std::string trace_;
};

}  // namespace LUM::test
