#pragma once

#include <memory>

#include "stage/Color.h"
#include "stage/gl/RenderCounters.h"

namespace stage {

class Canvas;
class Painter;

/// Draws finished frames with OpenGL ES 2. Only `render` calls GL, so a renderer may outlive its context; what it made
/// there goes with the context.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Forgets all that was made in the old context. It is made again as frames need it.
    void onNewContext();

    /// Fills the bound framebuffer, which needs a stencil buffer, with premultiplied colours. It relies on no GL state
    /// and restores none.
    void render(const Canvas& canvas, Color clearColor);

    const RenderCounters& counters() const { return counters_; }

private:
    RenderCounters counters_;
    std::unique_ptr<Painter> painter_;
};

}  // namespace stage
