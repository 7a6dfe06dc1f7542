#pragma once

#include <vector>

#include "stage/Color.h"
#include "stage/Geometry.h"
#include "stage/draw/Canvas.h"
#include "stage/input/InputDispatcher.h"
#include "stage/scene/Scene.h"
#include "stage/time/Scheduler.h"

namespace stage {

/// Runs one scene at a time. The host calls `advance` and `compose` for each frame, and hands input in between frames.
class Director {
public:
    // The window. A size or factor that is not a positive number is refused.

    /// In points. The window is stretched over the surface.
    Size getWindowSize() const { return windowSize_; }
    void setWindowSize(Size points);
    Size getSurfacePixels() const { return surfacePixels_; }
    void setSurfacePixels(Size pixels);
    /// How many pixels of an image file make a point.
    float getContentScaleFactor() const { return contentScaleFactor_; }
    void setContentScaleFactor(float factor);
    Color getClearColor() const { return clearColor_; }
    void setClearColor(Color color) { clearColor_ = color; }

    // Scenes

    /// Null until the first frame after the first `runScene`.
    Scene* getRunningScene() const { return scene_; }
    /// The scene takes over at the start of the next frame, unless another is asked for before then. The one that it
    /// replaces then leaves, and its actions and timers end.
    void runScene(RefPtr<Scene> scene);

    // Frames

    /// Cancels the touches. Until `resume`, no time passes and no input is heard.
    void pause();
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// The sum of all frame times.
    double getTotalSeconds() const { return totalSeconds_; }

    /// All of a frame that comes before drawing. A time that is negative or not finite counts as 0.
    void advance(float seconds);
    /// What the running scene draws, in order for the renderer. It holds until the next call.
    const Canvas& compose();

    // Input

    /// The positions are pixels of the surface, with y growing downwards.
    void handleTouches(TouchPhase phase, std::vector<TouchSample> samples);
    void handleAcceleration(const Acceleration& acceleration);

    InputDispatcher& input() { return input_; }
    Scheduler& scheduler() { return scheduler_; }

private:
    void switchScene();

    Size windowSize_;
    Size surfacePixels_;
    float contentScaleFactor_ = 1;
    Color clearColor_ = color::kBlack;

    bool paused_ = false;
    bool advancing_ = false;
    double totalSeconds_ = 0;

    Scheduler scheduler_;
    InputDispatcher input_;
    Canvas canvas_;
    RefPtr<Scene> scene_;
    RefPtr<Scene> nextScene_;
};

Director& director();

}  // namespace stage
