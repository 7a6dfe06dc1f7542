#pragma once

#include <optional>
#include <string>

#include "stage/Director.h"
#include "stage/scene/Scene.h"
#include "support/stage/GlContext.h"
#include "support/stage/LoopbackServer.h"
#include "support/stage/TempFolder.h"

namespace LUM::test {

/// What a view runs in: a window of 360 x 640 points on a surface of 720 x 1280 pixels, the packaged images, fonts, a
/// writable folder and fingers. A GL context is made when the first picture is asked for.
class Phone {
public:
    static constexpr stage::Size kWindow{360, 640};
    static constexpr float kPixelsPerPoint = 2;
    static constexpr float kFrameSeconds = 1.0F / 30;

    Phone();
    ~Phone();

    /// Loads the sample venue with its coupons, and serves its images over loopback.
    void loadSampleVenue();
    /// Null until the sample is loaded, and after `stopServer`.
    LoopbackServer* server() { return server_ ? &*server_ : nullptr; }
    void stopServer() { server_.reset(); }

    /// Runs `scene`, or an empty one, and plays its first frame.
    stage::Scene& show(RefPtr<stage::Scene> scene = nullptr);

    /// One frame without GL, after which the loads and downloads that it began are waited for and delivered.
    void frame();
    void play(float seconds);

    GlContext& gl();
    /// What the screen shows now. With a name it is also saved; see `Screenshot::save`.
    Screenshot picture(const std::string& name = {});

    // Fingers, in window points. All but `touch` play the frames that they take.

    void touch(stage::TouchPhase phase, const std::vector<stage::Vec2>& fingers);
    void tap(stage::Vec2 point) { press(point, kFrameSeconds); }
    void tap(const stage::Node& node) { tap(centreOf(node)); }
    void press(stage::Vec2 point, float seconds);
    /// One or two fingers move in straight lines, and lift.
    void drag(const std::vector<stage::Vec2>& from, const std::vector<stage::Vec2>& to, int steps = 10);

    static stage::Vec2 centreOf(const stage::Node& node);

private:
    TempFolder writable_;
    std::optional<LoopbackServer> server_;
    std::optional<GlContext> gl_;
};

}  // namespace LUM::test
