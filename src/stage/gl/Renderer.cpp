/*
 * Draws a whole canvas: it resets the GL state, clears the surface, lets the painter upload, then
 * draws the picture's batches in order. Whenever the clip changes between batches, the stencil
 * buffer is rebuilt for the new clip and its enclosing ones. The painter is made on the first
 * `render` after a new context, so `onNewContext` must be called when the old one is lost.
 */
#include "stage/gl/Renderer.h"

#include <GLES2/gl2.h>

#include "base/Numbers.h"
#include "stage/draw/Canvas.h"
#include "stage/gl/Painter.h"

namespace stage {
namespace {

constexpr GLuint kAllStencilBits = 0xFF;

void setColorWrites(GLboolean enabled) {
    glColorMask(enabled, enabled, enabled, enabled);
}

// GL state outlasts a frame, and other code may have changed it. The masks matter even to
// `glClear`, so this has to run before `clear`.
void resetState(Size pixels) {
    glViewport(0, 0, LUM::saturatingCast<GLsizei>(pixels.width), LUM::saturatingCast<GLsizei>(pixels.height));
    for (const GLenum feature : {GL_CULL_FACE, GL_DEPTH_TEST, GL_DITHER, GL_SAMPLE_ALPHA_TO_COVERAGE,
                                 GL_SAMPLE_COVERAGE, GL_SCISSOR_TEST, GL_STENCIL_TEST}) {
        glDisable(feature);
    }
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Expects colours already multiplied by their alpha: the source is added whole, and what lies
    // below is scaled by one minus that alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    setColorWrites(GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(kAllStencilBits);
    glClearStencil(0);
}

void clear(Color color) {
    const glm::vec4 fractions = toFractions(color);
    // The blending above works with premultiplied colours, so the background must match: a red of
    // 255 with an alpha of 51 is cleared to 0.2.
    const glm::vec3 premultiplied = glm::vec3(fractions) * fractions.a;
    glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, fractions.a);
    // Clearing the unused depth too spares a tiling GPU from loading it.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

/// Each clip, outermost first, counts up the pixels that all before it have let through. Returns how many there were.
GLint drawStencils(Painter& painter, const Canvas& canvas, ClipId clip) {
    if (clip == kNoClip) return 0;
    const GLint depth = drawStencils(painter, canvas, canvas.enclosingClip(clip));
    // With two nested clips, the outer one raises pixels from 0 to 1 and the inner one raises only
    // those at 1 to 2. Where shapes of one clip overlap, the pixel no longer equals `depth` and is
    // not counted twice.
    glStencilFunc(GL_EQUAL, depth, kAllStencilBits);
    for (const DrawList::Batch& batch : canvas.stencils().batches()) {
        if (batch.clip == clip) painter.draw(canvas, Painter::Pass::Stencil, batch);
    }
    return depth + 1;
}

void applyClip(Painter& painter, const Canvas& canvas, ClipId clip) {
    if (clip == kNoClip) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
    // The clip's shapes should mark only the stencil, so colour is off until they are drawn.
    setColorWrites(GL_FALSE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    const GLint depth = drawStencils(painter, canvas, clip);

    setColorWrites(GL_TRUE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // Only pixels that every clip has let through reached `depth`, and the picture leaves the
    // counts as they are.
    glStencilFunc(GL_EQUAL, depth, kAllStencilBits);
}

}  // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() = default;

void Renderer::onNewContext() {
    // The old names mean nothing in the new context. Dropping the painter makes the next `render`
    // build everything again.
    painter_.reset();
}

void Renderer::render(const Canvas& canvas, Color clearColor) {
    if (!painter_) painter_ = std::make_unique<Painter>(counters_);
    resetState(canvas.surfacePixels());
    clear(clearColor);
    painter_->beginFrame(canvas);

    // Matches `resetState`, which has switched the stencil test off.
    ClipId clip = kNoClip;
    for (const DrawList::Batch& batch : canvas.picture().batches()) {
        // Batches that follow each other under one clip share its stencil, which saves clearing
        // and redrawing it.
        if (batch.clip != clip) applyClip(*painter_, canvas, batch.clip);
        clip = batch.clip;
        painter_->draw(canvas, Painter::Pass::Picture, batch);
    }
}

}  // namespace stage
