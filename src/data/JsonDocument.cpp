#include "data/JsonDocument.h"

#include <cstring>
#include <string_view>

#include <rapidjson/error/en.h>

#include "base/Log.h"

namespace LUM {
namespace {

/// RapidJSON 1.1 adds the length of a number's fraction to its exponent in an int. With a negative exponent of ten
/// digits that can overflow, and it then reads far outside its table of powers.
bool isFatalExponent(std::string_view text, std::size_t minus) {
    constexpr std::size_t kFatalDigits = 10;
    if (minus == 0 || (text[minus - 1] != 'e' && text[minus - 1] != 'E')) return false;
    const std::size_t first = text.find_first_not_of('0', minus + 1);
    if (first == std::string_view::npos) return false;
    const std::string_view digits = text.substr(first, kFatalDigits);
    return digits.size() == kFatalDigits && digits.find_first_not_of("0123456789") == std::string_view::npos;
}

/// Strings may hold such a sequence, as UUIDs do. Quotes are tracked only up to a suspect, so most texts cost no
/// more than a search for their minus signs.
std::optional<std::size_t> findFatalExponent(std::string_view text) {
    bool inString = false;
    std::size_t tracked = 0;
    for (std::size_t minus = text.find('-'); minus != std::string_view::npos; minus = text.find('-', minus + 1)) {
        if (!isFatalExponent(text, minus)) continue;
        for (; tracked < minus; ++tracked) {
            if (text[tracked] == '"') inString = !inString;
            if (text[tracked] == '\\') ++tracked;
        }
        if (!inString) return minus;
    }
    return std::nullopt;
}

std::nullopt_t refuse(const char* what, std::size_t offset, const char* reason) {
    logError("Ignored the %s: at offset %zu: %s", what, offset, reason);
    return std::nullopt;
}

}  // namespace

std::optional<rapidjson::Document> parseJsonDocument(const std::string& text, const char* what) {
    const char* json = text.c_str();
    if (*json == '\0') return rapidjson::Document(rapidjson::kObjectType);
    if (const auto offset = findFatalExponent(json)) return refuse(what, *offset, "The exponent is out of range.");

    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(json);
    if (document.HasParseError()) {
        return refuse(what, document.GetErrorOffset(), rapidjson::GetParseError_En(document.GetParseError()));
    }
    if (!document.IsObject()) return refuse(what, std::strspn(json, " \t\r\n"), "The root is not an object.");
    return document;
}

}  // namespace LUM
