#include "Harness.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/Clock.h"
#include "base/Log.h"
#include "data/LocalizationManager.h"
#include "navigation/HostServices.h"

namespace LUM::fuzz {
namespace {

std::time_t now = kStartTime;

/// A host in clear text: the mutations of a link then reach its parameters rather than dying in a cipher.
class ClearTextHost : public HostServices {
public:
    std::string encrypt(const std::string& plainText) override { return plainText; }
    std::string decrypt(const std::string& cipherText) override { return cipherText; }
};

void readyProcess() {
    // Most inputs are bad ones and get an error each; written out, they would bury libFuzzer's own report.
    setLogSink([](LogLevel, const char*, const std::string&) {}, LogLevel::Error);

    setenv("TZ", "UTC", 1);
    tzset();
    Clock::setSource([] { return now; });

    static ClearTextHost host;
    setHostServices(&host);
    LocalizationManager::getInstance()->setHostTextSource([](const std::string& key) { return key; });
}

}  // namespace

TextAndBytes::TextAndBytes(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = textOf(data, size);
    text = input.substr(0, input.find('\0'));
    const std::size_t start = std::min(text.size() + 1, size);
    bytes = data + start;
    byteCount = size - start;
}

void setTime(std::time_t t) {
    now = t;
}

void advanceTime(std::time_t seconds) {
    now += seconds;
}

std::time_t time() {
    return now;
}

void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "Broken: %s\n", what);
    std::abort();
}

}  // namespace LUM::fuzz

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    LUM::fuzz::readyProcess();
    return 0;
}
