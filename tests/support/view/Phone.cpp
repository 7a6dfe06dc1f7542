/*
 * Drives the stage as a phone would, with no real screen or clock. The constructor sets up the
 * window, files and fonts, tests then show a scene, and touches and playing go through `frame`,
 * which moves time by a fixed step and lets pending jobs finish.
 */
#include "support/view/Phone.h"

#include <cmath>

#include "data/DataManager.h"
#include "stage/Director.h"
#include "stage/services/Files.h"
#include "support/FreshEngine.h"
#include "support/SampleVenue.h"
#include "support/stage/FreshStage.h"
#include "support/stage/Jobs.h"
#include "support/stage/TestFonts.h"

namespace LUM::test {

using stage::director;
using stage::TouchPhase;
using stage::Vec2;

Phone::Phone() {
    resetStage();
    director().setWindowSize(kWindow);
    director().setSurfacePixels(kWindow * kPixelsPerPoint);
    director().setContentScaleFactor(kPixelsPerPoint);
    stage::files().setWritablePath(writable_.path());
    stage::files().setSearchPaths({QELMAP_ASSET_DIR, writable_.path()});
    loadTestFonts();
}

// Runs before the members are destroyed, so the empty scene replaces the last one while the
// folder, server and GL context still exist.
Phone::~Phone() {
    director().resume();
    show();
    resetNavigationEngine();  // The views leave their mark on it, and the next test's views must find it fresh.
}

void Phone::loadSampleVenue() {
    // The server comes first because the sample is built with its address. Loading again replaces
    // the earlier server.
    server_.emplace().serveFolder(SampleVenue::wwwFolder());
    const SampleVenue sample(server_->url());
    venueData().parseJson(sample.venueJson());
    venueData().parseCouponJson(sample.couponJson());
    venueData().setGiftBoxJsonString(sample.giftBoxStateJson());
}

stage::Scene& Phone::show(RefPtr<stage::Scene> scene) {
    director().runScene(scene ? scene : stage::Scene::create());
    frame();
    return *director().getRunningScene();
}

void Phone::frame() {
    director().advance(kFrameSeconds);
    director().compose();
    finishJobs();
}

void Phone::play(float seconds) {
    // Rounds to whole frames: 1 second plays 30, while 0.01 seconds is 0.3 of a frame and plays
    // none.
    for (long left = std::lround(seconds / kFrameSeconds); left > 0; --left) frame();
}

GlContext& Phone::gl() {
    if (!gl_) gl_.emplace(kWindow.width * kPixelsPerPoint, kWindow.height * kPixelsPerPoint, kPixelsPerPoint);
    return *gl_;
}

Screenshot Phone::picture(const std::string& name) {
    Screenshot screenshot = gl().frame();
    if (!name.empty()) screenshot.save(name);
    return screenshot;
}

// A finger's id is its index in the list, so a finger must keep its place from one call to the
// next. Window points have y upwards, but samples are in surface pixels with y downwards: (100,
// 40) becomes (100, 600), then (200, 1200).
void Phone::touch(TouchPhase phase, const std::vector<Vec2>& fingers) {
    std::vector<stage::TouchSample> samples;
    for (const Vec2 finger : fingers) {
        samples.push_back(
            {static_cast<int>(samples.size()), Vec2(finger.x, kWindow.height - finger.y) * kPixelsPerPoint});
    }
    director().handleTouches(phase, samples);
}

void Phone::press(Vec2 point, float seconds) {
    touch(TouchPhase::Began, {point});
    play(seconds);
    touch(TouchPhase::Ended, {point});
    frame();
}

// `to` needs an entry for each one in `from`, as it is indexed without a check. With 10 steps, a
// finger going from x = 100 to 200 moves to 110, 120 and so on.
void Phone::drag(const std::vector<Vec2>& from, const std::vector<Vec2>& to, int steps) {
    touch(TouchPhase::Began, from);
    for (int step = 1; step <= steps; ++step) {
        std::vector<Vec2> fingers = from;
        // Counted from the start each time, so rounding errors don't add up over the steps.
        for (std::size_t i = 0; i < fingers.size(); ++i) fingers[i] += (to[i] - from[i]) * (1.0F * step / steps);
        touch(TouchPhase::Moved, fingers);
        frame();
    }
    touch(TouchPhase::Ended, to);
    frame();
}

Vec2 Phone::centreOf(const stage::Node& node) {
    return node.convertToWorldSpace(node.getContentSize().centre());
}

}  // namespace LUM::test
