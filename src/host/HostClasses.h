#pragma once

#include "host/jni/HostClass.h"

// The classes of the host that declare the entry points and take the callbacks.

namespace LUM {

inline HostClass hostConfig("com/veltrano/qelmap/QELMapConfig");
inline HostClass hostSurface("com/veltrano/qelmap/QELMapSurface");
inline HostClass hostActivity("com/qel/mapsdk/app/QELMapActivity");
inline HostClass hostAnalytics("com/veltrano/qelmap/analytics/AnalyticsLogger");

}  // namespace LUM
