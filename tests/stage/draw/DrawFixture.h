/*
 * Gives drawing tests a fresh stage with a running scene, a temporary image folder and helpers
 * that add nodes and take pictures. Images written by `addImage` are found by name, because the
 * constructor makes that folder the search path. A test adds nodes to `scene`, then draws through
 * `gl` and examines the screenshot.
 */
#pragma once

#include <gmock/gmock.h>

#include "stage/Director.h"
#include "stage/draw/LayerColor.h"
#include "stage/draw/Sprite.h"
#include "stage/draw/TextureCache.h"
#include "stage/services/Files.h"
#include "support/LogRecorder.h"
#include "support/stage/FreshStage.h"
#include "support/stage/GlContext.h"
#include "support/stage/TempFolder.h"
#include "support/stage/TestImages.h"

namespace stage {

/// An empty black window of 100 x 100 points at two pixels a point, and a folder of images of that density.
class DrawFixture : public testing::Test {
protected:
    using Screenshot = LUM::test::Screenshot;

    DrawFixture() {
        LUM::test::resetStage();
        director().setContentScaleFactor(2);
        director().runScene(scene);
        files().setSearchPaths({folder.path()});
    }

    // The pointer returned owns nothing. Hold a `RefPtr` to a node that has to outlive its removal
    // from the parent.
    template <typename T>
    static T* add(Node& parent, const RefPtr<T>& node, Vec2 position = Vec2(0)) {
        node->setPosition(position);
        parent.addChild(node);
        return node;
    }

    static Node* addBox(Node& parent, const Rect& rect, Color color) {
        return add(parent, LayerColor::create(color, rect.size()), {rect.x, rect.y});
    }

    // Returns the full path, for tests that later delete the file; sprites use `name`.
    std::string addImage(const std::string& name, const Image& image) const {
        return folder.write(name, LUM::test::pngOf(image));
    }

    /// 20 x 20 points:  red  green
    ///                  blue white
    static Image quarters() {
        return LUM::test::paintImage(40, 40, [](int x, int y) {
            const Color colors[2][2] = {{color::kRed, color::kGreen}, {color::kBlue, color::kWhite}};
            // Rows count from the top: x = 5, y = 25 picks `colors[1][0]`, blue.
            return colors[y / 20][x / 20];
        });
    }

    /// Draws a frame and saves it under the test's name.
    Screenshot shoot() {
        Screenshot shot = gl.frame();
        shot.save(testing::UnitTest::GetInstance()->current_test_info()->name());
        return shot;
    }

    // Relies on the black background: black content does not count, and an empty picture gives
    // `Rect{}`.
    static Rect drawnBounds(const Screenshot& shot) { return shot.bounds(Screenshot::unlike(color::kBlack)); }

    LUM::test::LogRecorder log;
    LUM::test::TempFolder folder;
    // Declared before `scene`, so it is destroyed after it.
    LUM::test::GlContext gl{200, 200, 2};
    RefPtr<Scene> scene = Scene::create();
};

MATCHER_P(IsAbout, color, "") {
    return LUM::test::isNear(arg, color);
}

}  // namespace stage
