#pragma once

#include <string>
#include <string_view>

#include "host/jni/LocalRef.h"

// Texts cross as UTF-16. JNI's own "UTF" functions speak a variant of UTF-8 that garbles emoji and aborts on bad bytes.

namespace LUM {

/// Null gives the empty text.
std::string toText(JNIEnv* env, jstring string);

/// Null when the JVM is out of memory.
LocalRef toJavaString(JNIEnv* env, std::string_view text);

}  // namespace LUM
