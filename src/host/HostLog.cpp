#include "host/HostLog.h"

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace LUM {

void useHostLog() {
#ifdef __ANDROID__
    const auto write = [](LogLevel level, const char* tag, const std::string& line) {
        const int notError = level == LogLevel::Info ? ANDROID_LOG_INFO : ANDROID_LOG_DEBUG;
        __android_log_write(level == LogLevel::Error ? ANDROID_LOG_ERROR : notError, tag, line.c_str());
    };
    setLogSink(write, LogLevel::Debug);
#endif
}

}  // namespace LUM
