#pragma once

#include <ctime>
#include <string>
#include <utility>

#include "data/records/LocalTime.h"

namespace LUM::Data {

/// A local date-time text and the instant that it names. It is read once, because views ask on every frame.
class DateTime {
public:
    DateTime(std::string text) : text_(std::move(text)), instant_(readDateTime(text_)) {}
    DateTime(const char* text = "") : DateTime(std::string(text)) {}

    const std::string& text() const { return text_; }
    std::time_t instant() const { return instant_; }

private:
    std::string text_;
    std::time_t instant_;
};

}  // namespace LUM::Data
