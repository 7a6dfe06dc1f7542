/*
 * Drives the running scene through its frames and passes input to it. In `advance` a requested
 * scene takes over first, then finished jobs are delivered and the scheduler moves on; `compose`
 * then records the scene into the canvas. Touches arrive in surface pixels and become window
 * points before they are dispatched. A pause stops time and input, but `compose` still draws.
 */
#include "stage/Director.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Immortal.h"
#include "base/Log.h"
#include "base/RaisedFlag.h"
#include "stage/services/Job.h"

namespace stage {
namespace {

/// After one absurdly long frame, the sums of frame times would be too coarse to notice the ordinary ones.
constexpr float kLongestFrameSeconds = 24 * 60 * 60;

bool isPositive(float value) {
    return std::isfinite(value) && value > 0;
}

// Keeps the old size when either side is refused, so one bad side cannot leave a half-changed size
// behind.
void setIfPositive(Size& size, Size value, const char* name) {
    if (isPositive(value.width) && isPositive(value.height)) {
        size = value;
    } else {
        LUM::logError("The %s cannot be %g by %g", name, value.width, value.height);
    }
}

}  // namespace

Director& director() {
    static LUM::Immortal<Director> instance;
    return *instance;
}

void Director::setWindowSize(Size points) {
    setIfPositive(windowSize_, points, "window");
}

void Director::setSurfacePixels(Size pixels) {
    setIfPositive(surfacePixels_, pixels, "surface");
}

void Director::setContentScaleFactor(float factor) {
    if (isPositive(factor)) {
        contentScaleFactor_ = factor;
    } else {
        LUM::logError("The content scale factor cannot be %g", factor);
    }
}

void Director::runScene(RefPtr<Scene> scene) {
    if (!scene || scene->getParent()) {
        LUM::logError("Only a scene without a parent can be run");
        return;
    }
    nextScene_ = std::move(scene);
}

void Director::switchScene() {
    // Emptied before anything else runs, so a `runScene` made while the scenes change over is kept
    // for the next frame. A request for the scene that already runs is dropped without restarting
    // it.
    RefPtr<Scene> next = std::exchange(nextScene_, nullptr);
    if (!next || next.get() == scene_.get()) return;

    if (scene_) scene_->leave(/*cleanup=*/true);
    // No finger that went down on the old scene may carry over into the new one.
    input_.cancelAllTouches();
    scene_ = std::move(next);
    scene_->setRunning(true);
}

void Director::pause() {
    paused_ = true;
    input_.cancelAllTouches();
}

void Director::advance(float seconds) {
    if (paused_) return;
    // A job or timer that called back into here would otherwise switch scenes and count time in
    // the middle of a frame.
    if (advancing_) {
        LUM::logError("A frame cannot begin inside another");
        return;
    }
    const LUM::RaisedFlag advancing(advancing_);
    seconds = isPositive(seconds) ? std::min(seconds, kLongestFrameSeconds) : 0;
    totalSeconds_ += seconds;

    switchScene();
    deliverFinishedJobs();
    scheduler_.advance(seconds);
}

const Canvas& Director::compose() {
    canvas_.begin(scene_ ? scene_->getCamera() : Camera(windowSize_), windowSize_, surfacePixels_);
    if (scene_) scene_->visit(canvas_);
    canvas_.finish();
    return canvas_;
}

void Director::handleTouches(TouchPhase phase, std::vector<TouchSample> samples) {
    // Holds the scene until the dispatch is over, whatever the listeners do.
    const RefPtr<Scene> scene = scene_;
    if (paused_ || !scene) return;

    const Vec2 pointsPerPixel = windowSize_.toVec2() / surfacePixels_.toVec2();
    for (TouchSample& sample : samples) {
        // Flips y and scales. On a surface of 200 by 400 pixels with a window of 100 by 200
        // points, the pixel (50, 100) becomes (50, 300) and then the point (25, 150).
        sample.position = Vec2(sample.position.x, surfacePixels_.height - sample.position.y) * pointsPerPixel;
    }
    input_.dispatchTouches(*scene, phase, samples);
}

void Director::handleAcceleration(const Acceleration& acceleration) {
    if (!paused_ && scene_) InputDispatcher::dispatchAcceleration(*scene_, acceleration);
}

}  // namespace stage
