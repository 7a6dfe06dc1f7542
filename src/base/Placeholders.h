#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace LUM {

using PlaceholderValue = std::variant<std::int64_t, std::string>;

/// Fills a format that comes from outside, which printf must never see.
///
///     fillPlaceholders("%2$s: step %1$02d", {3, "Lobby"})      gives      "Lobby: step 03"
///
/// It knows %s, %@, %d, %i and %u, with a position, the flags - + 0, a width, a precision and a length such as l, and
/// also %%. Each takes either kind of value. A placeholder that is unknown, absurdly wide or without a value stays as
/// it is written, and an error is logged.
std::string fillPlaceholders(std::string_view format, const std::vector<PlaceholderValue>& values);

}  // namespace LUM
