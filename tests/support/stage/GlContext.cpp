/*
 * Runs the stage's real renderer against an offscreen EGL buffer, so that tests can look at the
 * pixels. The constructor makes a context current and tells the director its size; each frame then
 * advances the director, composes the scene, renders it and checks for GL errors. The display is
 * opened once per process and shared, while the buffer and context belong to one Surface, which
 * can be replaced to imitate a lost context.
 */
#include "support/stage/GlContext.h"

#include <stdexcept>
#include <utility>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include "base/Text.h"
#include "stage/Director.h"

/// The GL driver is loaded late, so its thread-local storage lies on the heap. The address sanitizer guesses the size
/// of such a block from its address, and at some addresses guesses so badly that its leak check crashes.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

namespace LUM::test {
namespace {

void require(bool succeeded, const char* step) {
    if (!succeeded) throw std::runtime_error(formatString("%s failed with EGL error 0x%x", step, eglGetError()));
}

/// It is never terminated. That would unload the driver, and all that the driver's globals hold would count as leaked.
EGLDisplay display() {
    // Opened on first use. If opening throws, the static stays uninitialised and the next call
    // tries again.
    static const EGLDisplay opened = [] {
        EGLDisplay surfaceless = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        require(eglInitialize(surfaceless, nullptr, nullptr), "Opening the surfaceless display");
        return surfaceless;
    }();
    return opened;
}

EGLConfig chooseConfig() {
    // clang-format off
    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8, EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint count = 0;
    // Finding no match is not an EGL error: the call succeeds with a count of 0, so the count
    // needs its own check.
    require(eglChooseConfig(display(), wanted, &config, 1, &count) && count == 1, "Choosing a configuration");
    return config;
}

}  // namespace

class GlContext::Surface {
public:
    Surface(int width, int height) {
        EGLConfig config = chooseConfig();
        const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
        const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        buffer_ = eglCreatePbufferSurface(display(), config, size);
        context_ = eglCreateContext(display(), config, EGL_NO_CONTEXT, version);
        // Both handles are tested here, once, and a current context is what every later GL call
        // relies on.
        require(buffer_ && context_ && eglMakeCurrent(display(), buffer_, buffer_, context_), "Making a context");
    }

    ~Surface() {
        // A context that is still current would only be marked for deletion, so it is released
        // first.
        eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display(), context_);
        eglDestroySurface(display(), buffer_);
    }

private:
    EGLSurface buffer_;
    EGLContext context_;
};

// The surface is declared before the renderer, so a context is current when the renderer is built
// and still there when it is destroyed. With 800 by 600 pixels at 2 per point, the window is 400
// by 300 points.
GlContext::GlContext(int widthPixels, int heightPixels, float pixelsPerPoint)
    : width_(widthPixels), height_(heightPixels), surface_(std::make_unique<Surface>(width_, height_)) {
    const stage::Size pixels{static_cast<float>(width_), static_cast<float>(height_)};
    stage::director().setSurfacePixels(pixels);
    stage::director().setWindowSize({pixels.width / pixelsPerPoint, pixels.height / pixelsPerPoint});
}

// Defined here because the unique_ptr needs the complete Surface to delete it.
GlContext::~GlContext() = default;

Screenshot GlContext::frame(float seconds) {
    drawFrame(seconds);
    std::vector<stage::Color> pixels(static_cast<std::size_t>(width_) * height_);
    // Rows arrive bottom first, so element 0 is the lower left pixel. Four bytes a pixel fit GL's
    // default row alignment without padding.
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return {width_, height_, std::move(pixels), stage::director().getWindowSize()};
}

void GlContext::drawFrame(float seconds) {
    stage::director().advance(seconds);
    renderer_.render(stage::director().compose(), stage::director().getClearColor());
    glFinish();
    if (const GLenum error = glGetError()) throw std::runtime_error(formatString("GL error 0x%x", error));
}

void GlContext::loseAndRecreate() {
    // The old surface must go first. Assigning the new one directly would run the old destructor
    // last, and that leaves no context current for the renderer's onNewContext.
    surface_.reset();
    surface_ = std::make_unique<Surface>(width_, height_);
    renderer_.onNewContext();
}

}  // namespace LUM::test
