/*
 * Gives control tests a fresh stage with a running scene, drawn into a GL context whose pixels can
 * be read back. Touches go in through the director, so they take the way through the listeners
 * that decides who gets them. Callbacks made here append words to one log, which a test reads to
 * check what happened and in what order.
 */
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "stage/Director.h"
#include "stage/controls/Callback.h"
#include "stage/services/Files.h"
#include "support/stage/FreshStage.h"
#include "support/stage/GlContext.h"
#include "support/stage/TempFolder.h"
#include "support/stage/TestFonts.h"

namespace LUM::test {

/// A black window of 200 x 200 points, with the images "red", "green" and "blue" of 40 x 20.
/// Behind everything lies a listener that notes "map" for each touch that is let through.
class ControlsFixture : public testing::Test {
protected:
    static constexpr int kSide = 200;
    static constexpr float kFrameSeconds = 1.0F / 30;

    ControlsFixture() {
        resetStage();
        loadTestFonts();
        writeImage("red", stage::color::kRed);
        writeImage("green", stage::color::kGreen);
        writeImage("blue", stage::color::kBlue);
        stage::files().setSearchPaths({folder_.path()});

        stage::MultiTouchListener map;
        map.began = [this](const stage::Touches&, stage::TouchEvent&) { heard_ += "map "; };
        scene->setMultiTouchListener(map);
        stage::director().runScene(scene);
        stage::director().advance(0);
    }

    // Removes the controls while the log and the GL context still exist, as members are destroyed
    // only after this body.
    ~ControlsFixture() override { scene->removeAllChildren(); }

    static void touch(stage::TouchPhase phase, stage::Vec2 point, int finger = 0) {
        // Test points count y from the bottom, the director from the top: (10, 10) is sent as (10,
        // 190).
        stage::director().handleTouches(phase, {{finger, {point.x, kSide - point.y}}});
    }
    static void press(stage::Vec2 point, int finger = 0) { touch(stage::TouchPhase::Began, point, finger); }
    static void move(stage::Vec2 point) { touch(stage::TouchPhase::Moved, point); }
    static void lift(stage::Vec2 point, int finger = 0) { touch(stage::TouchPhase::Ended, point, finger); }
    static void tap(stage::Vec2 point, int finger = 0) {
        press(point, finger);
        lift(point, finger);
    }

    stage::Callback note(const std::string& name) {
        // The name is copied but the fixture is held by pointer, so the callback must not run
        // after the fixture is gone.
        return [this, name](stage::Node*) { heard_ += name + " "; };
    }
    /// What was noted since the last call.
    std::string heard() { return std::exchange(heard_, {}); }

    // Declared before the scene, so it is destroyed after it.
    GlContext gl{kSide, kSide};
    RefPtr<stage::Scene> scene = stage::Scene::create();

private:
    void writeImage(const std::string& name, stage::Color color) const {
        // The 800 pixels are 40 x 20. The file name has no extension, so a test asks for the image
        // by exactly this name.
        Screenshot(40, 20, std::vector(800, color), {40, 20}).writePng(folder_.path() + name);
    }

    TempFolder folder_;
    std::string heard_;
};

}  // namespace LUM::test
