/*
 * Answers with the replaceable source if one is set, else with the system's time; the source is
 * created on first use and outlives static destruction.
 */
#include "base/Clock.h"

#include <utility>

#include "base/Immortal.h"

namespace LUM::Clock {
namespace {

std::function<std::time_t()>& currentSource() {
    static Immortal<std::function<std::time_t()>> source;
    return *source;
}

}  // namespace

std::time_t now() {
    return currentSource() ? currentSource()() : std::time(nullptr);
}

void setSource(std::function<std::time_t()> source) {
    currentSource() = std::move(source);
}

}  // namespace LUM::Clock
