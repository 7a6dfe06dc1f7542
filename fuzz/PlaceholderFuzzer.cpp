// The host's localised texts, which are formats with placeholders: "%2$s: step %1$02d". The format is all that comes
// before the first NUL byte, and the values are read from the bytes after it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "Harness.h"
#include "base/Placeholders.h"

namespace LUM::fuzz {
namespace {

constexpr int kMostValues = 4;
constexpr std::size_t kLongestValue = 64;

std::vector<PlaceholderValue> valuesFrom(FuzzedDataProvider& bytes) {
    std::vector<PlaceholderValue> values;
    for (int count = bytes.ConsumeIntegralInRange(0, kMostValues); count > 0; --count) {
        if (bytes.ConsumeBool()) {
            values.emplace_back(bytes.ConsumeIntegral<std::int64_t>());
        } else {
            values.emplace_back(bytes.ConsumeRandomLengthString(kLongestValue));
        }
    }
    return values;
}

/// Without values nothing is filled, and only "%%" changes.
void checkUnfilled(std::string_view format) {
    std::string expected;
    for (std::size_t i = 0; i < format.size(); ++i) {
        expected += format[i];
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '%') ++i;
    }
    require(fillPlaceholders(format, {}) == expected, "a format without values stays as it is written");
}

}  // namespace
}  // namespace LUM::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace LUM;
    using namespace LUM::fuzz;
    const TextAndBytes input(data, size);
    const std::string_view format = input.text;
    FuzzedDataProvider bytes(input.bytes, input.byteCount);

    // What the views hand over: minutes, a route's number and their count, a floor's name.
    const auto number = bytes.ConsumeIntegral<std::int64_t>();
    const std::string name = bytes.ConsumeRandomLengthString(kLongestValue);
    fillPlaceholders(format, {number});
    fillPlaceholders(format, {number, bytes.ConsumeIntegral<std::int64_t>()});
    fillPlaceholders(format, {name});
    fillPlaceholders(format, valuesFrom(bytes));
    checkUnfilled(format);
    return 0;
}
