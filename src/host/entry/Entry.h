#pragma once

#include <cmath>
#include <exception>
#include <initializer_list>
#include <optional>
#include <tuple>

#include "base/Log.h"
#include "host/jni/JavaString.h"
#include "mapview/MapScene.h"
#include "navigation/CoreEngine.h"

// Defines an exported native method, and its body as a function of its own that no exception can leave:
//
//     CONFIG_ENTRY(jfloat, getPoiXWithId, (jint id), (id)) { return coreEngine().getPoiXWithId(id); }
//
// The body also sees `env`, and the class or the object as `self`.
#define QELMAP_ENTRY(Class, Result, name, parameters, arguments)                                                     \
    static Result Class##name(JNIEnv* env, jobject self QELMAP_FURTHER parameters);                                  \
    extern "C" JNIEXPORT Result JNICALL Java_##Class##_##name(JNIEnv* env, jobject self QELMAP_FURTHER parameters) { \
        return LUM::guarded(#name, [&] { return Class##name(env, self QELMAP_FURTHER arguments); });                 \
    }                                                                                                                \
    static Result Class##name([[maybe_unused]] JNIEnv* env, [[maybe_unused]] jobject self QELMAP_FURTHER parameters)
#define QELMAP_FURTHER(...) __VA_OPT__(, ) __VA_ARGS__

#define CONFIG_ENTRY(...) QELMAP_ENTRY(com_veltrano_qelmap_QELMapConfig, __VA_ARGS__)
#define SURFACE_ENTRY(...) QELMAP_ENTRY(com_veltrano_qelmap_QELMapSurface, __VA_ARGS__)
#define ACTIVITY_ENTRY(...) QELMAP_ENTRY(com_qel_mapsdk_app_QELMapActivity, __VA_ARGS__)
#define ANALYTICS_ENTRY(...) QELMAP_ENTRY(com_veltrano_qelmap_analytics_AnalyticsLogger, __VA_ARGS__)

namespace LUM {

/// A C++ exception that reached the JVM would end the host's process.
template <typename Body>
auto guarded(const char* name, Body body) {
    try {
        return body();
    } catch (const std::exception& error) {
        logError("%s failed: %s", name, error.what());
    } catch (...) {
        logError("%s failed", name);
    }
    return decltype(body())();
}

/// Hands `use` the text, unless the string is null.
template <typename Use>
void withText(JNIEnv* env, jstring string, Use use) {
    string ? void(use(toText(env, string))) : logError("Ignored a null text from the host");
}

/// Hands `use` the registered map scene, if there is one, and keeps it alive meanwhile.
template <typename Use>
void withScene(Use use) {
    if (const RefPtr<MapScene> scene = MapScene::registered()) use(*scene);
}

/// Logs an error when they are not.
inline bool areFinite(std::initializer_list<double> numbers) {
    for (const double number : numbers) {
        if (std::isfinite(number)) continue;
        logError("Ignored a call from the host with the number %g", number);
        return false;
    }
    return true;
}

/// Logs an error, and gives nothing, for a number outside 0 to `last`.
template <typename Enumeration>
std::optional<Enumeration> enumerated(jint number, Enumeration last) {
    if (number >= 0 && number <= static_cast<jint>(last)) return static_cast<Enumeration>(number);
    logError("Ignored the unknown mode %d from the host", number);
    return std::nullopt;
}

}  // namespace LUM
