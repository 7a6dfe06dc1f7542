#pragma once

#include <optional>
#include <string>

#include <rapidjson/document.h>

namespace LUM {

/// Parses strict JSON up to the first NUL. The root must be an object; the empty text counts as one without members.
/// Anything else is logged under the name `what` and gives nothing.
///
/// The document may be nested to any depth, so never copy, compare or walk its values recursively.
std::optional<rapidjson::Document> parseJsonDocument(const std::string& text, const char* what);

}  // namespace LUM
