/*
 * Converts text between Java's UTF-16 and the library's UTF-8, copying Java strings out through a
 * fixed buffer on the stack.
 */
#include "host/jni/JavaString.h"

#include <algorithm>

#include "base/Utf16.h"
#include "host/jni/Environment.h"

namespace LUM {

std::string toText(JNIEnv* env, jstring string) {
    // In pieces that stay in the processor's cache, since a venue document can be tens of megabytes.
    constexpr jsize kPieceUnits = 2048;
    char16_t piece[kPieceUnits];

    const jsize length = string ? env->GetStringLength(string) : 0;
    std::string text;
    text.reserve(length);
    for (jsize start = 0; start < length;) {
        jsize count = std::min(kPieceUnits, length - start);
        env->GetStringRegion(string, start, count, reinterpret_cast<jchar*>(piece));
        // A pair cut in two could not be converted, so its first half waits for the next piece.
        // With 3000 units and a high surrogate at index 2047, the pieces hold 2047 and 953 units.
        if (count == kPieceUnits && isHighSurrogate(piece[count - 1])) --count;
        appendAsUtf8({piece, static_cast<std::size_t>(count)}, text);
        start += count;
    }
    return text;
}

LocalRef toJavaString(JNIEnv* env, std::string_view text) {
    const std::u16string units = toUtf16(text);
    LocalRef string(env,
                    env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size())));
    // A failed NewString leaves an OutOfMemoryError pending, which would upset the next JNI call.
    clearJavaException(env, "JVM");
    return string;
}

}  // namespace LUM
