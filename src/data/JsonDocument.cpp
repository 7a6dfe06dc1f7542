#include "data/JsonDocument.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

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

/// Hands a reader's events on to a document, and stops the reader when the nesting gets deeper than a recursive
/// parser may safely go on a thread's stack. No venue nests more than a few levels.
class DepthLimit {
public:
    using Ch = char;
    static constexpr int kMaxDepth = 200;

    explicit DepthLimit(rapidjson::Document& document) : document_(document) {}

    bool isExceeded() const { return depth_ > kMaxDepth; }

    bool Null() { return document_.Null(); }
    bool Bool(bool value) { return document_.Bool(value); }
    bool Int(int value) { return document_.Int(value); }
    bool Uint(unsigned value) { return document_.Uint(value); }
    bool Int64(std::int64_t value) { return document_.Int64(value); }
    bool Uint64(std::uint64_t value) { return document_.Uint64(value); }
    bool Double(double value) { return document_.Double(value); }
    bool RawNumber(const Ch* text, rapidjson::SizeType length, bool copy) {
        return document_.RawNumber(text, length, copy);
    }
    bool String(const Ch* text, rapidjson::SizeType length, bool copy) { return document_.String(text, length, copy); }
    bool Key(const Ch* text, rapidjson::SizeType length, bool copy) { return document_.Key(text, length, copy); }
    bool StartObject() { return ++depth_ <= kMaxDepth && document_.StartObject(); }
    bool EndObject(rapidjson::SizeType memberCount) {
        --depth_;
        return document_.EndObject(memberCount);
    }
    bool StartArray() { return ++depth_ <= kMaxDepth && document_.StartArray(); }
    bool EndArray(rapidjson::SizeType elementCount) {
        --depth_;
        return document_.EndArray(elementCount);
    }

private:
    rapidjson::Document& document_;
    int depth_ = 0;
};

/// The recursive parser is a fifth faster than the iterative one, whose stack lives on the heap. A document nested
/// too deeply for the first is parsed again by the second, so both accept the same texts.
rapidjson::ParseResult parseInto(rapidjson::Document& document, const char* json) {
    rapidjson::ParseResult result;
    bool isTooDeep = false;
    auto parseRecursively = [&](rapidjson::Document& handler) {
        rapidjson::StringStream stream(json);
        DepthLimit limit(handler);
        result = rapidjson::Reader().Parse(stream, limit);
        isTooDeep = limit.isExceeded();
        return !result.IsError();
    };
    document.Populate(parseRecursively);
    if (!isTooDeep) return result;

    document.Parse<rapidjson::kParseIterativeFlag>(json);
    return {document.GetParseError(), document.GetErrorOffset()};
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
    if (const rapidjson::ParseResult result = parseInto(document, json); result.IsError()) {
        return refuse(what, result.Offset(), rapidjson::GetParseError_En(result.Code()));
    }
    if (!document.IsObject()) return refuse(what, std::strspn(json, " \t\r\n"), "The root is not an object.");
    return document;
}

}  // namespace LUM
