/*
 * Collects log lines in memory, errors apart from the rest, so that a test can check them. The
 * sink points at this object, so it is installed once the members exist and removed before they
 * go.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "base/Log.h"

namespace LUM::test {

/// Takes the log over for as long as it lives.
class LogRecorder {
public:
    LogRecorder() {
        const auto record = [this](LogLevel level, const char*, const std::string& line) {
            const std::lock_guard lock(mutex_);
            (level == LogLevel::Error ? errors_ : otherLines_).push_back(line);
        };
        setLogSink(record, LogLevel::Debug);
    }
    ~LogRecorder() { resetLogSink(); }

    std::vector<std::string> errors() const {
        // Lines may arrive from other threads, so readers get a copy made under the lock.
        const std::lock_guard lock(mutex_);
        return errors_;
    }

    std::vector<std::string> otherLines() const {
        const std::lock_guard lock(mutex_);
        return otherLines_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> errors_;
    std::vector<std::string> otherLines_;
};

}  // namespace LUM::test
