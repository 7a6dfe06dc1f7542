#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace LUM {

/// RFC 4648: the standard alphabet, padded, on one line.
std::string encodeBase64(std::string_view bytes);

/// Nothing for a text that is not Base64. The padding may be left out.
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace LUM
