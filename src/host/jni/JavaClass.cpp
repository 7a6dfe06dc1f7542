/*
 * Finds a host class on first use, keeps it, and reads fields of its instances. A missing class or
 * field is logged and leaves no exception pending.
 */
#include "host/jni/JavaClass.h"

#include "base/Log.h"

namespace LUM {

jclass JavaClass::get(JNIEnv* env) {
    // An empty optional means not looked up yet, while one that holds null means looked up and
    // missing. So a missing class is searched for and logged once.
    if (!class_) {
        const LocalRef found(env, env->FindClass(path_));
        env->ExceptionClear();
        if (!found.get()) logError("The host has no class %s", path_);
        // FindClass gives a local reference, which would not outlive the native call; the global
        // one does.
        class_ = static_cast<jclass>(env->NewGlobalRef(found.get()));
    }
    return *class_;
}

jfieldID JavaClass::findField(JNIEnv* env, jobject object, const char* name, const char* signature) {
    if (!isInstance(env, object)) return nullptr;
    jfieldID field = env->GetFieldID(get(env), name, signature);
    env->ExceptionClear();
    if (!field) logError("The host's %s has no field %s", path_, name);
    return field;
}

LocalRef JavaClass::objectField(JNIEnv* env, jobject object, const char* name, const char* signature) {
    jfieldID field = findField(env, object, name, signature);
    return {env, field ? env->GetObjectField(object, field) : nullptr};
}

bool JavaClass::booleanField(JNIEnv* env, jobject object, const char* name) {
    jfieldID field = findField(env, object, name, "Z");
    return field && env->GetBooleanField(object, field) != JNI_FALSE;
}

}  // namespace LUM
