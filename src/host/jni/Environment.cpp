/*
 * Gives native code the JNI environment of its thread and turns a pending Java exception into a
 * log line. An exception has to be cleared before its class name is read, because JNI forbids most
 * calls while one is pending.
 */
#include "host/jni/Environment.h"

#include "base/Log.h"
#include "host/jni/JavaString.h"
#include "host/jni/LocalRef.h"

namespace LUM {
namespace {

#ifdef __ANDROID__
using AttachedEnv = JNIEnv**;
#else
using AttachedEnv = void**;
#endif

/// The class alone: an exception's message may quote a protected text.
std::string classNameOf(JNIEnv* env, jobject object) {
    const LocalRef type(env, env->GetObjectClass(object));
    const LocalRef typeOfTypes(env, env->GetObjectClass(type.get()));
    jmethodID getName = env->GetMethodID(typeOfTypes.as<jclass>(), "getName", "()Ljava/lang/String;");
    const LocalRef name(env, getName ? env->CallObjectMethod(type.get(), getName) : nullptr);
    // Covers both a failed lookup of getName and a throw from it; the name is then null and the
    // text empty.
    env->ExceptionClear();
    return toText(env, name.as<jstring>());
}

}  // namespace

JNIEnv* getJNIEnv() {
    JNIEnv* env = nullptr;
    // Also returns when no JVM is known, with `env` still null. Only a thread that is not yet
    // attached goes on.
    if (!javaVm || javaVm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
    char threadName[] = "getJNIEnv";
    JavaVMAttachArgs arguments{JNI_VERSION_1_6, threadName, nullptr};
    return javaVm->AttachCurrentThread(reinterpret_cast<AttachedEnv>(&env), &arguments) == JNI_OK ? env : nullptr;
}

bool clearJavaException(JNIEnv* env, const char* source) {
    if (!env->ExceptionCheck()) return false;
    const LocalRef exception(env, env->ExceptionOccurred());
    env->ExceptionClear();
    logError("The host's %s threw %s", source, classNameOf(env, exception.get()).c_str());
    return true;
}

}  // namespace LUM
