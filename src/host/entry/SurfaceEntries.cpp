// Start-up, frames and input.

#include <vector>

#include "host/HostHooks.h"
#include "host/HostLog.h"
#include "host/MapApplication.h"
#include "host/entry/Entry.h"
#include "host/jni/Environment.h"

using namespace LUM;

namespace {

/// More than any touch screen reports at once. Each finger is matched against the others, so a report of thousands
/// would hold the rendering thread for seconds.
constexpr jsize kMostFingers = 32;

std::vector<std::string> textsOf(JNIEnv* env, jobjectArray strings) {
    std::vector<std::string> texts(env->GetArrayLength(strings));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The temporary reference ends with the statement, after the text has been copied, so the
        // loop holds one element at a time.
        texts[i] = toText(env, LocalRef(env, env->GetObjectArrayElement(strings, i)).as<jstring>());
    }
    return texts;
}

/// None unless the three arrays are there and of one length.
std::vector<stage::TouchSample> samplesOf(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys) {
    // The null tests come first because GetArrayLength must not be given a null array. A missing
    // array counts as 0 fingers.
    const jsize count = ids && xs && ys ? env->GetArrayLength(ids) : 0;
    // With two ids, two xs and one y the result is empty. Past this line one index is valid in all
    // three arrays.
    if (count == 0 || env->GetArrayLength(xs) != count || env->GetArrayLength(ys) != count) return {};
    std::vector<stage::TouchSample> samples(count);
    // Copies finger by finger because id and position lie together in each sample, while a region
    // copy fills one contiguous block.
    for (jsize i = 0; i < count; ++i) {
        env->GetIntArrayRegion(ids, i, 1, &samples[i].id);
        env->GetFloatArrayRegion(xs, i, 1, &samples[i].position.x);
        env->GetFloatArrayRegion(ys, i, 1, &samples[i].position.y);
    }
    return samples;
}

}  // namespace

// Written without the entry macro, so it calls the guard itself. The VM is stored first, for
// whatever needs it later, and the host log is set up before the first message. The version is
// returned even if the guarded part failed, so the library still loads.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    javaVm = vm;
    guarded("JNI_OnLoad", [] {
        useHostLog();
        logTagged(LogLevel::Debug, "main", "QELMap is loaded");
        // The result is unused: the call is there to construct the application, whose constructor
        // connects the host to the layers below.
        mapApplication();
    });
    return JNI_VERSION_1_6;
}

CONFIG_ENTRY(void, init, (), ()) {
    logTagged(LogLevel::Info, kBridgeLogTag, "QELINIT");
    env->GetJavaVM(&javaVm);
    installHostHooks();
}

ACTIVITY_ENTRY(void, nativeSetScreenInfo, (jint width, jint height, jfloat density), (width, height, density)) {
    mapApplication().setScreenInfo(width, height, density);
}

SURFACE_ENTRY(void, nativeConfigure, (jstring assets, jstring writable, jobjectArray fonts, jstring shareKey),
              (assets, writable, fonts, shareKey)) {
    // All four are tested before any is converted, so the application is not configured with part
    // of its arguments.
    if (!assets || !writable || !fonts || !shareKey) return logError("Ignored nativeConfigure: an argument is null");
    mapApplication().configure(toText(env, assets), toText(env, writable), textsOf(env, fonts), toText(env, shareKey));
}

SURFACE_ENTRY(jintArray, nativeContextAttributes, (), ()) {
    const auto& bits = MapApplication::kContextAttributes;
    jintArray array = env->NewIntArray(bits.size());
    // NewIntArray gives null when memory runs out, with a Java exception pending. The null is then
    // returned untouched and the exception surfaces in the caller.
    if (array) env->SetIntArrayRegion(array, 0, bits.size(), bits.data());
    return array;
}

SURFACE_ENTRY(void, nativeSurfaceCreated, (jint width, jint height), (width, height)) {
    mapApplication().surfaceCreated(width, height);
}

SURFACE_ENTRY(void, nativeSurfaceChanged, (jint width, jint height), (width, height)) {
    mapApplication().surfaceChanged(width, height);
}

// An exception while drawing is logged and ends this frame alone; the host can still ask for the
// next one.
SURFACE_ENTRY(void, nativeDrawFrame, (jfloat seconds), (seconds)) {
    mapApplication().drawFrame(seconds);
}

SURFACE_ENTRY(void, nativeTouch, (jint phase, jintArray ids, jfloatArray xs, jfloatArray ys), (phase, ids, xs, ys)) {
    // Cancelled serves as the highest valid phase, so a phase added after it must take its place
    // here.
    const auto knownPhase = enumerated(phase, stage::TouchPhase::Cancelled);
    if (!knownPhase || !mapApplication().requireLaunch("nativeTouch")) return;
    // Checked before the arrays are copied. The length of ids is enough, as samplesOf rejects
    // arrays of other lengths. A report of 32 fingers passes and one of 33 is dropped whole.
    if (const jsize count = ids ? env->GetArrayLength(ids) : 0; count > kMostFingers) {
        return logError("Ignored a touch of %d fingers: no screen reports more than %d", count, kMostFingers);
    }
    std::vector<stage::TouchSample> samples = samplesOf(env, ids, xs, ys);
    if (samples.empty()) return logError("Ignored a touch: its arrays are missing, empty or of different lengths");
    stage::director().handleTouches(*knownPhase, std::move(samples));
}

SURFACE_ENTRY(void, nativeAcceleration, (jdouble x, jdouble y, jdouble z), (x, y, z)) {
    // The numbers are tested first, so a NaN that arrives before the launch logs the number and
    // not the missing launch.
    if (areFinite({x, y, z}) && mapApplication().requireLaunch("nativeAcceleration")) {
        stage::director().handleAcceleration({x, y, z});
    }
}

SURFACE_ENTRY(void, nativePause, (), ()) {
    mapApplication().applicationDidEnterBackground();
}

SURFACE_ENTRY(void, nativeResume, (), ()) {
    mapApplication().applicationWillEnterForeground();
}
