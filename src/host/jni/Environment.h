#pragma once

#include <jni.h>

namespace LUM {

/// Null until the library has been loaded by a JVM.
inline JavaVM* javaVm = nullptr;

/// The calling thread's environment; the thread is attached if need be. Null without a JVM.
JNIEnv* getJNIEnv();

/// Clears a pending Java exception, and logs it as coming from `source`. False when there was none.
bool clearJavaException(JNIEnv* env, const char* source);

}  // namespace LUM
