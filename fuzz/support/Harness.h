#pragma once

#include <cstdint>
#include <ctime>
#include <string_view>

namespace LUM::fuzz {

/// 2026-03-02 12:00:00 UTC, a Monday.
constexpr std::time_t kStartTime = 1772452800;

// Before the first input the process is readied for every target: the log keeps quiet, the time zone is UTC, the wall
// clock stands still, and a host is plugged in whose texts are their keys and whose cipher hides nothing.

/// An input of two parts: a text up to the first NUL byte, and the bytes after that byte, which steer what is done
/// with the text.
struct TextAndBytes {
    TextAndBytes(const std::uint8_t* data, std::size_t size);

    std::string_view text;
    const std::uint8_t* bytes = nullptr;
    std::size_t byteCount = 0;
};

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Where the wall clock stands; it moves only when told to.
void setTime(std::time_t t);
void advanceTime(std::time_t seconds);
std::time_t time();

/// Stops the fuzzer with `what` when a property that should hold does not.
void require(bool holds, const char* what);

}  // namespace LUM::fuzz
