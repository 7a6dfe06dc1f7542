#pragma once

#include <memory>

#include "stage/gl/Renderer.h"
#include "support/stage/Screenshot.h"

namespace LUM::test {

/// A real OpenGL ES 2 context without a display, current on this thread, that draws into RGBA8 with 24 bits of depth
/// and 8 of stencil. It throws when the machine has none to give. One at a time.
class GlContext {
public:
    /// Gives the director this surface, and a window of `pixelsPerPoint` times fewer points.
    GlContext(int widthPixels, int heightPixels, float pixelsPerPoint = 1);
    ~GlContext();

    /// Advances the director, draws its scene and reads the frame back.
    Screenshot frame(float seconds = 0);
    /// The same without reading back. Both throw on a GL error.
    void drawFrame(float seconds = 0);

    /// Destroys the context and makes another, as a phone does to an app in the background.
    void loseAndRecreate();

    const stage::RenderCounters& counters() const { return renderer_.counters(); }

private:
    class Surface;

    int width_;
    int height_;
    std::unique_ptr<Surface> surface_;
    stage::Renderer renderer_;
};

}  // namespace LUM::test
