#pragma once

#include "base/Log.h"

namespace LUM {

constexpr const char* kBridgeLogTag = "JniWrapper";

/// Sends the log to Android's. Elsewhere it stays on standard error.
void useHostLog();

}  // namespace LUM
