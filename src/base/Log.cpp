/*
 * Formats log lines and hands them to one exchangeable sink, filtered by level. Both logDebug and
 * logError end in logTagged, which checks the level and calls the sink under the mutex. The sink
 * and level live in a single object made on first use, so logging works before anything is set up.
 */
#include "base/Log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <utility>

#include "base/Immortal.h"
#include "base/Text.h"

namespace LUM {
namespace {

constexpr const char* kLibraryTag = "QELMap";

void writeToStandardError(LogLevel level, const char* tag, const std::string& line) {
    std::fprintf(stderr, "%s: %s%s\n", tag, level == LogLevel::Error ? "error: " : "", line.c_str());
}

LogLevel levelFromEnvironment() {
    const char* setting = std::getenv("QELMAP_LOG");
    return setting && std::string_view(setting) == "debug" ? LogLevel::Debug : LogLevel::Error;
}

struct Output {
    std::mutex mutex;
    LogSink sink = writeToStandardError;
    // Atomic because logDebug reads it without taking the mutex.
    std::atomic<LogLevel> lowest{levelFromEnvironment()};
};

Output& output() {
    static Immortal<Output> instance;
    return *instance;
}

}  // namespace

void setLogSink(LogSink sink, LogLevel lowest) {
    // Waits for a line being written, so the old sink is no longer running once it is replaced.
    const std::lock_guard lock(output().mutex);
    output().sink = std::move(sink);
    output().lowest = lowest;
}

void resetLogSink() {
    setLogSink(writeToStandardError, levelFromEnvironment());
}

void logDebug(const char* format, ...) {
    if (output().lowest > LogLevel::Debug) return;  // Spares hot paths the formatting.
    va_list values;
    va_start(values, format);
    logTagged(LogLevel::Debug, kLibraryTag, formatStringV(format, values));
    va_end(values);
}

void logError(const char* format, ...) {
    va_list values;
    va_start(values, format);
    logTagged(LogLevel::Error, kLibraryTag, formatStringV(format, values));
    va_end(values);
}

void logTagged(LogLevel level, const char* tag, const std::string& line) {
    // Held during the sink's call: lines arrive one at a time, and a sink must not log or replace
    // the sink itself, as the mutex is not recursive.
    const std::lock_guard lock(output().mutex);
    // An empty sink silences the log.
    if (level >= output().lowest && output().sink) output().sink(level, tag, line);
}

}  // namespace LUM
