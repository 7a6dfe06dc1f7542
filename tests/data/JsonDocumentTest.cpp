/*
 * Feeds parseJsonDocument texts it must refuse and odd ones it must accept. A refusal returns
 * nothing and logs a single error with the document's label, the offset and the reason. The two
 * tables mirror each other, so a stricter check for the first can be seen not to break the second.
 */
#include <gmock/gmock.h>

#include "data/JsonDocument.h"
#include "support/LogRecorder.h"

namespace LUM::test {
namespace {

using namespace testing;

TEST(JsonDocument, ARefusalNamesTheOffsetAndTheReason) {
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    // Offsets count from zero. In the last row five characters and 600 brackets precede the comma
    // at 605, so the brace where a name was due is at 606. For exponents the offset is that of the
    // minus sign.
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {R"({"a":1,})", "offset 7: Missing a name"},
        {R"({"a":[1)", "offset 7: Missing a comma"},
        {"{} {}", "offset 3: The document root must not be followed"},
        {"  ", "offset 2: The document is empty"},
        {" [1]", "offset 1: The root is not an object"},
        {"null", "offset 0: The root is not an object"},
        {R"({"a":1e309})", "offset 5: Number too big"},
        {R"({"a":)" + std::string(5000, '9') + "}", "offset 5: Number too big"},
        {R"({"a":0.00000000000000000001e-2147483639})", "offset 28: The exponent"},
        {R"({"\"\\":0.00000000000000000001E-002147483639})", "offset 31: The exponent"},
        {R"({"a":1e-99999999999})", "offset 7: The exponent"},
        {R"({"a":)" + deep + ",}", "offset 606: Missing a name"},
    };
    for (const auto& [text, error] : cases) {
        const LogRecorder log;
        EXPECT_FALSE(parseJsonDocument(text, "menu")) << text;
        EXPECT_THAT(log.errors(), ElementsAre(AllOf(HasSubstr("menu"), HasSubstr(error))));
    }
}

TEST(JsonDocument, OddButHarmlessTextsAreRead) {
    // The UUID contains "1e-255565757561" after an escaped quote; a scan for extreme exponents has
    // to know that it is still inside a string. The explicit length 7 keeps the bytes behind the
    // NUL, where reading stops.
    const std::string texts[] = {
        "",
        std::string("{}\0junk", 7),
        R"({"uuid":"\"b9407f30-f5f8-466e-af1e-255565757561"})",
        R"({"a":0.00000000000000000001e-999999999,"b":1e-00000000001})",
        R"({"a":0.)" + std::string(5000, '0') + "1e5000}",
        R"({"a":0.)" + std::string(5000, '7') + "}",
    };
    for (const std::string& text : texts) {
        const auto document = parseJsonDocument(text, "menu");
        EXPECT_TRUE(document && document->IsObject()) << text;
    }
}

}  // namespace
}  // namespace LUM::test
