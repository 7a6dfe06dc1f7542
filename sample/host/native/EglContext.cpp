// The native half of the sample's EglContext: an off-screen OpenGL ES 2 surface. An Android app has GLSurfaceView.

#include <array>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <jni.h>

extern "C" {

// Keeps no handle: the display, surface and context stay reachable only as what is current on the
// calling thread, where the other two functions look for them.
JNIEXPORT jboolean JNICALL Java_com_veltrano_sample_EglContext_create(JNIEnv* env, jclass, jint width, jint height,
                                                                      jintArray attributes) {
    // Red, green, blue, alpha, depth, stencil, in that order; an array shorter than six raises
    // ArrayIndexOutOfBoundsException in Java.
    std::array<jint, 6> bits{};
    env->GetIntArrayRegion(attributes, 0, bits.size(), bits.data());
    // clang-format off
    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, bits[0], EGL_GREEN_SIZE, bits[1], EGL_BLUE_SIZE, bits[2], EGL_ALPHA_SIZE, bits[3],
        EGL_DEPTH_SIZE, bits[4], EGL_STENCIL_SIZE, bits[5], EGL_NONE};
    // clang-format on
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLConfig config = nullptr;
    EGLint count = 0;
    // Finding no match still counts as success in eglChooseConfig, hence the separate test of
    // `count`.
    if (!eglInitialize(display, nullptr, nullptr) || !eglChooseConfig(display, wanted, &config, 1, &count) || !count) {
        return JNI_FALSE;
    }
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, size);
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    // A failed creation yields a null handle, which skips eglMakeCurrent and returns false.
    return surface && context && eglMakeCurrent(display, surface, surface, context);
}

JNIEXPORT void JNICALL Java_com_veltrano_sample_EglContext_destroy(JNIEnv*, jclass) {
    // Must run on the thread that made the context current, since these queries answer per thread.
    EGLDisplay display = eglGetCurrentDisplay();
    EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    EGLContext context = eglGetCurrentContext();
    // Released first, because EGL puts off destroying a context or surface while it is current.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    eglDestroySurface(display, surface);
}

JNIEXPORT void JNICALL Java_com_veltrano_sample_EglContext_readPixels(JNIEnv* env, jclass, jint width, jint height,
                                                                      jobject buffer) {
    // Rows come bottom first, four bytes a pixel, so 2 by 3 pixels need a direct buffer of 24
    // bytes.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, env->GetDirectBufferAddress(buffer));
}

}  // extern "C"
