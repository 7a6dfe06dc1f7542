#pragma once

#include <functional>
#include <string>

// The log may be written from any thread.

namespace LUM {

enum class LogLevel { Debug, Info, Error };

using LogSink = std::function<void(LogLevel level, const char* tag, const std::string& line)>;

/// Sends the lines of level `lowest` and above to `sink`.
void setLogSink(LogSink sink, LogLevel lowest);

/// Back to standard error, where errors always go, and the other lines with QELMAP_LOG=debug in the environment.
void resetLogSink();

[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

/// A line under a tag other than the library's own.
void logTagged(LogLevel level, const char* tag, const std::string& line);

}  // namespace LUM
