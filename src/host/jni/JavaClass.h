#pragma once

#include <optional>

#include "host/jni/LocalRef.h"

namespace LUM {

/// A class that the host may or may not have. It is looked up once, and then held for the life of the process.
class JavaClass {
public:
    constexpr explicit JavaClass(const char* path) : path_(path) {}

    /// Null when the host lacks it.
    jclass get(JNIEnv* env);

    /// False for null.
    bool isInstance(JNIEnv* env, jobject object) { return object && get(env) && env->IsInstanceOf(object, get(env)); }

    // Fields of an instance. One that is missing reads as null or false.
    LocalRef objectField(JNIEnv* env, jobject object, const char* name, const char* signature);
    bool booleanField(JNIEnv* env, jobject object, const char* name);

private:
    jfieldID findField(JNIEnv* env, jobject object, const char* name, const char* signature);

    const char* path_;
    std::optional<jclass> class_;
};

}  // namespace LUM
